// Link recognition's answer about one piece as one short text, for tables of cases.
#pragma once

#include <string>

#include "text/link_spans.h"

namespace qv::test {

// "none", "declined", or the lead, then the target prefix and the address
// between "⟨" and "⟩" (split by "|"), then the trail: "(⟨mailto:|a@b.org⟩).".
inline std::string SpansText(const LinkSpans& link) {
    switch (link.kind) {
        case LinkKind::None:
            return "none";
        case LinkKind::Declined:
            return "declined";
        case LinkKind::Anchor:
            break;
    }
    return std::string(link.lead) + "⟨" + std::string(link.targetPrefix) + "|" +
           std::string(link.core) + "⟩" + std::string(link.trail);
}

}  // namespace qv::test
