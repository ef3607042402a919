/*
 * Keeps the latest text at the head of a file box's list, deciding on a vector before touching the
 * widget.
 */
#include "app/window/recent_files.h"

#include <QComboBox>

#include "platform/text_codec.h"

namespace qv {

void PromoteRecentEntry(std::vector<std::string>& entries, const std::string& current) {
    const std::string first = entries.empty() ? std::string() : entries.front();
    if (first != current) entries.insert(entries.begin(), current);
}

void PromoteRecent(QComboBox& box) {
    const QString current = box.currentText();
    const std::string first = box.count() > 0 ? ToBytes(box.itemText(0)) : std::string();
    // One entry is enough, as the rule looks only at the front; growing to two means insert.
    std::vector<std::string> entries{first};
    PromoteRecentEntry(entries, ToBytes(current));
    if (entries.size() == 1) return;
    box.insertItem(0, current);
    box.setCurrentIndex(0);
}

}  // namespace qv
