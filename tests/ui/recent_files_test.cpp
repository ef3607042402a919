// The recent-file rule after a Convert press.
#include "app/window/recent_files.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Only the first entry is compared, and case counts. An older copy stays, so b.txt may appear
// twice. A blank text is added above a name, but not to an empty list or above another blank.
TEST(PromoteRecentEntry, PutsADifferentCurrentTextFirst) {
    struct Case {
        std::vector<std::string> before;
        std::string current;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {{}, "a.txt", {"a.txt"}},
        {{}, "", {}},
        {{"a.txt", "b.txt"}, "a.txt", {"a.txt", "b.txt"}},
        {{"a.txt", "b.txt"}, "b.txt", {"b.txt", "a.txt", "b.txt"}},
        {{"a.txt"}, "A.txt", {"A.txt", "a.txt"}},
        {{"a.txt"}, "", {"", "a.txt"}},
        {{""}, "", {""}},
    };
    for (const Case& c : cases) {
        // Works on a copy, because the function changes the list in place.
        std::vector<std::string> entries = c.before;
        PromoteRecentEntry(entries, c.current);
        EXPECT_EQ(entries, c.after) << "current " << c.current;
    }
}

}  // namespace
}  // namespace qv
