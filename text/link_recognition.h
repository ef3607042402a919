// Recognition of web, ftp and e-mail addresses in one piece of a line.
#pragma once

#include <string>
#include <string_view>

namespace qv {

struct ConversionOptions;

// Appends the anchor form of `piece` to `out` and answers true when the piece
// is taken as an address, or holds "://" and is written as escaped text (an
// address that is declined or whose scheme would run script). Answers false
// and appends nothing when the piece is no address. Reads the switches
// ChangeWWW, ChangeFTP and EmailCheck of `options`; `removePunctuation` is the
// state of the trailing-punctuation box at the moment of the call. Addresses
// are written with "<", ">" and the double quote as entities, so no input can
// become markup. Never clears `out`; a plain word costs no allocation.
bool AppendLinked(std::string_view piece, const ConversionOptions& options, bool removePunctuation,
                  std::string& out);

// In-place form: replaces `piece` when it is taken and answers true; leaves it
// unchanged and answers false otherwise.
bool MarkLinks(std::string& piece, const ConversionOptions& options, bool removePunctuation);

// The step for pieces with a scheme: replaces `piece` with its anchor form, or
// leaves it unchanged when the address is declined (a punctuation mark before
// "://", an unsafe scheme, or no "://" at all).
void MarkSchemeLink(std::string& piece, bool removePunctuation);

// True when `s` is exactly one of "," "." ":" ";" "?" "!".
bool IsPunctuation(std::string_view s);

// When `piece` begins with "(", "[" or "{" and ends with its own closing
// bracket, cuts both off and hands them back; otherwise both are empty.
void SplitBrackets(std::string& piece, std::string& opening, std::string& closing);

// When `piece` begins and ends with the same quote ("'", the double quote, or
// "&quot;" in any letter case), cuts it off both ends and hands it back once
// (the entity in lower case); otherwise `quote` is empty. A lone quote is no
// pair and stays.
void SplitQuotes(std::string& piece, std::string& quote);

}  // namespace qv
