// Recognition of web, ftp and e-mail addresses in one piece of a line.
#pragma once

#include <string>
#include <string_view>

#include "text/link_spans.h"

namespace qv {

// What `piece` is: an address to write as an anchor, a piece with "://" that
// is declined (a punctuation mark in its scheme's name, or a scheme that would
// run script), or no address at all; nothing is written. For an address, the
// answer says where in the piece it begins and ends and what its target is:
// the openers before it ( [ { < ' " &quot; * _ ~ and, before a scheme's name,
// any text that ends in one of them) are its lead, the closers and marks after
// it its trail, a closing bracket it opened itself its own. The marks
// , . : ; ? ! after it are in the trail while `RemovePunctuation` is on; off,
// the one right after it is the address's, unless it is an e-mail address.
// Pieces with a scheme are taken whatever the switches say; "www.", "ftp."
// and e-mail addresses follow their switches. A plain word costs one table
// lookup per byte and allocates nothing.
LinkSpans RecogniseLink(std::string_view piece, const LinkSwitches& switches);

// The first piece of `text`, cut at every space and tab, that is written as
// an anchor; kind None when there is none.
LinkSpans FirstLink(std::string_view text, const LinkSwitches& switches);

// Appends `piece` as link recognition writes it (see AppendLink) and answers
// true when it is taken; answers false and appends nothing when the piece is
// no address, for the caller to escape. Never clears `out`.
bool AppendLinked(std::string_view piece, const LinkSwitches& switches, std::string& out);

// In-place form: replaces `piece` when it is taken and answers true; leaves it
// unchanged and answers false otherwise.
bool MarkLinks(std::string& piece, const LinkSwitches& switches);

// The step for pieces with a scheme: replaces `piece` with its anchor form, or
// leaves it unchanged when the address is declined (a punctuation mark in the
// scheme's name, an unsafe scheme, no name, or no "://" at all).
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
