// What link recognition reads and what it answers about one piece of a line.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace qv {

// The switches link recognition reads, as the caller holds them at the moment
// of the call.
struct LinkSwitches {
    bool ChangeWWW = false;          // a piece that starts "www." is a web address
    bool ChangeFTP = false;          // a piece that starts "ftp." is an ftp address
    bool EmailCheck = false;         // e-mail addresses are recognised
    bool RemovePunctuation = false;  // a scheme address's last mark goes after its anchor
};

enum class LinkKind : std::uint8_t {
    None,      // no address: the caller writes the piece as text
    Anchor,    // an address: the lead, the anchor, the trail
    Declined,  // holds "://" but is no address to link: written as escaped text, yet taken
};

// The parts of one piece as it is written. All views point into the piece or
// at fixed texts (the entities around a quoted or angled e-mail address), so
// they live as long as the piece.
struct LinkSpans {
    LinkKind kind = LinkKind::None;
    // Written before and after the anchor exactly as they stand: a bracket
    // and a quote, or one lead and one trail character.
    std::array<std::string_view, 2> lead{};
    std::array<std::string_view, 2> trail{};
    std::string_view targetPrefix;  // "http://", "ftp://", "mailto:" or empty
    std::string_view core;          // the address (the whole piece when declined)
};

}  // namespace qv
