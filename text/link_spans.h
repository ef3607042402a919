// What link recognition reads and what it answers about one piece of a line.
#pragma once

#include <cstdint>
#include <string_view>

namespace qv {

// The switches link recognition reads, as the caller holds them at the moment
// of the call.
struct LinkSwitches {
    bool ChangeWWW = false;          // a piece that starts "www." is a web address
    bool ChangeFTP = false;          // a piece that starts "ftp." is an ftp address
    bool EmailCheck = false;         // e-mail addresses are recognised
    bool RemovePunctuation = false;  // the marks after an address stand outside its anchor
};

enum class LinkKind : std::uint8_t {
    None,      // no address: the caller writes the piece as text
    Anchor,    // an address: the lead, the anchor, the trail
    Declined,  // holds "://" but is no address to link: written as escaped text, yet taken
};

// Where the address of one piece begins and ends. For an Anchor, `lead`,
// `core` and `trail` are consecutive views into the piece and together are
// the whole piece: the lead and the trail are the brackets, quotes, emphasis
// marks and sentence punctuation around the address (and, before a scheme
// address, whatever text ends in such an opener), written as text; the core
// is the address as written. For a Declined piece the core is the whole
// piece; for None all views are empty.
struct LinkSpans {
    LinkKind kind = LinkKind::None;
    std::string_view lead;
    std::string_view core;
    std::string_view trail;
    std::string_view targetPrefix;  // "http://", "ftp://", "mailto:" or empty: the target is
                                    // the prefix followed by the core
};

}  // namespace qv
