/*
 * Checks which colour pairs ContrastWarnings reports and in what words. Each row of the table
 * fills the three colour options of an Html5 page, and the whole list of messages is compared, so
 * a missing, extra or reworded warning fails. The same options are then judged once more as a
 * Classic page, which must give no warning.
 */
#include "convert/colour_contrast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/conversion_options.h"

namespace {

using qv::ContrastWarnings;

// An empty string leaves that colour unset. The expected texts show what stands in: #000000 for
// the text and #ffffff for the background, while an unset font colour is not judged.
struct ContrastCase {
    const char* text;
    const char* background;
    const char* font;
    std::vector<std::string> warnings;
};

TEST(ContrastWarnings, PoorPairsAreNamedWithTheirRatio) {
    const ContrastCase cases[] = {
        {"#777777",
         "#888888",
         "",
         {"text colour #777777 on #888888 has contrast 1.3:1; 4.5:1 reads well"}},
        {"black", "white", "", {}},
        {"#000", "#FFF", "navy", {}},
        // 4.48:1 is not rounded up to the ratio that reads well.
        {"#777777",
         "",
         "",
         {"text colour #777777 on #ffffff has contrast 4.4:1; 4.5:1 reads well"}},
        {"", "Navy", "", {"text colour #000000 on Navy has contrast 1.3:1; 4.5:1 reads well"}},
        {"", "", "yellow", {"font colour yellow on #ffffff has contrast 1.1:1; 4.5:1 reads well"}},
        {"white",
         "black",
         "#333",
         {"font colour #333 on black has contrast 1.7:1; 4.5:1 reads well"}},
        {"", "", "", {}},
        // Names beyond the basic ones, and what is no colour, are not judged.
        {"rebeccapurple", "#888888", "", {}},
        {"#12", "#888888", "", {}},
    };
    for (const ContrastCase& c : cases) {
        qv::ConversionOptions options;
        options.Style = qv::PageStyle::Html5;
        options.TextColor = c.text;
        options.BGColor = c.background;
        options.FontColor = c.font;
        EXPECT_EQ(ContrastWarnings(options), c.warnings) << c.text << " on " << c.background;
        // Only the style changes here, so an empty list must come from the style and not from the
        // colours.
        options.Style = qv::PageStyle::Classic;
        EXPECT_TRUE(ContrastWarnings(options).empty());
    }
}

}  // namespace
