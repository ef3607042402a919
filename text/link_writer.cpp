#include "text/link_writer.h"

#include "text/entity_escaping.h"

namespace qv {

namespace {

// The address as it stands in the target and as the anchor's text: it cannot
// break out of the attribute or open a tag of its own, and its ampersands
// reach the browser as ampersands, not as the start of a character reference.
void AppendAddress(std::string_view address, std::string& out) {
    AppendMarkupEscaped(address, out);
}

}  // namespace

void AppendLinkTarget(const LinkSpans& link, std::string& out) {
    out.append(link.targetPrefix);
    AppendAddress(link.core, out);
}

void AppendLink(const LinkSpans& link, std::string& out, const AnchorSpelling& spelling) {
    switch (link.kind) {
        case LinkKind::None:
            return;
        case LinkKind::Declined:
            AppendEscaped(link.core, out);
            return;
        case LinkKind::Anchor:
            if (!link.lead.empty()) AppendEscaped(link.lead, out);  // most addresses stand alone
            out.append(spelling.open);
            AppendLinkTarget(link, out);
            out.append("\">");
            AppendAddress(link.core, out);
            out.append(spelling.close);
            if (!link.trail.empty()) AppendEscaped(link.trail, out);
            return;
    }
}

}  // namespace qv
