// The recent-file lists of the input and output boxes.
#pragma once

#include <string>
#include <vector>

class QComboBox;

namespace qv {

// The recent-file rule after a Convert press: when the first entry differs
// from `current` (an absent first entry counts as empty), `current` becomes the
// new first entry. Nothing is removed or moved.
void PromoteRecentEntry(std::vector<std::string>& entries, const std::string& current);

// The same rule for a file box: its text becomes its first entry, and the
// entry is selected.
void PromoteRecent(QComboBox& box);

}  // namespace qv
