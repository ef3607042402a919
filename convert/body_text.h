// Text written as body text: addresses linked, everything else escaped, the
// spacing kept.
#pragma once

#include <string>
#include <string_view>

namespace qv {

struct ConversionOptions;

// Cuts text into pieces at every space and every tab and hands each piece to
// link recognition, escaping the pieces it declines. The spaces and tabs stay
// where they were, and one space follows the last word, so that every word of
// a line comes out followed by one space: k spaces between two words stay k
// spaces.
//
// Declined pieces are escaped together with the separators between them (one
// call per stretch, not per piece); the separators themselves never change.
// Holds one scratch buffer, reused, so nothing is allocated per piece.
class BodyText {
public:
    explicit BodyText(const ConversionOptions& options) : options_(options) {}

    // The state of "Remove trailing punctuation" for the pieces that follow.
    void setRemovePunctuation(bool on) { removePunctuation_ = on; }

    // Appends `text` as body text, followed by one space. Bytes in the system
    // code page; never clears `out`.
    void append(std::string_view text, std::string& out);

    // The target of the first address in `text` that link recognition writes
    // as an anchor, as its HREF attribute holds it; empty when there is none.
    // Valid until the next call.
    std::string_view firstLinkTarget(std::string_view text);

private:
    const ConversionOptions& options_;
    bool removePunctuation_ = false;
    std::string link_;  // the anchor form of the piece last taken
};

// False only for pieces that link recognition certainly leaves alone: no ':'
// (every scheme has one), no '@' (every e-mail address has one), and no
// "www." or "ftp." start. The writer asks link recognition about the others.
bool MayBeAddress(std::string_view piece);

}  // namespace qv
