// Writing what link recognition found: the one place that spells an anchor.
#pragma once

#include <string>
#include <string_view>

#include "text/link_spans.h"

namespace qv {

// How an anchor's tag is spelled: `open`, the target, "\">", the address,
// `close`.
struct AnchorSpelling {
    std::string_view open;
    std::string_view close;
};
inline constexpr AnchorSpelling kUpperCaseAnchor{"<A HREF=\"", "</A>"};
inline constexpr AnchorSpelling kLowerCaseAnchor{"<a href=\"", "</a>"};

// Appends the link target of an anchor, `link.targetPrefix` and `link.core`,
// as the anchor's HREF value holds it: "&", "<", ">" and the double quote as
// entities, so the value never closes its attribute and a browser decodes it
// back to the address as written. Only for an Anchor. Never clears `out`.
void AppendLinkTarget(const LinkSpans& link, std::string& out);

// Appends the piece as link recognition takes it: for an Anchor, the lead
// escaped as text, the anchor <A HREF="target">address</A>, the trail escaped
// as text, so that the page shows the piece as it was written; the piece
// escaped as text for a Declined one; nothing for None. Never clears `out`.
void AppendLink(const LinkSpans& link, std::string& out,
                const AnchorSpelling& spelling = kUpperCaseAnchor);

}  // namespace qv
