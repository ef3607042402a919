/*
 * Pins which field of ConversionOptions each format option leads to, and how the window's values
 * are read into the options. The first test compares addresses, not values, so two options that
 * share a field would be caught.
 */
#include "convert/conversion_options.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ConversionOptions, EachFormatOptionHasItsOwnField) {
    ConversionOptions o;
    EXPECT_EQ(FormatOptionValue(o, FormatOption::Separator), &o.Separator);
    EXPECT_EQ(FormatOptionValue(o, FormatOption::ListType), &o.ListType);
    EXPECT_EQ(FormatOptionValue(o, FormatOption::Target), &o.Target);
    EXPECT_EQ(FormatOptionValue(o, FormatOption::None), nullptr);
}

TEST(ConversionOptions, ReadWindowOptionsTrimsSpacesOnlyAndTakesOnlyTickedSwitches) {
    WindowValues w;
    w.wwwCheck = 1;
    w.ftpCheck = 2;  // greyed counts as off
    w.emailCheck = 0;
    w.fontFace = "  Times New Roman  ";
    // The tab in front must survive and the space behind must go.
    w.fontSize = "\t3 ";
    w.bgColor = "   ";
    ConversionOptions o;
    ReadWindowOptions(w, o);
    EXPECT_TRUE(o.ChangeWWW);
    EXPECT_FALSE(o.ChangeFTP);
    EXPECT_FALSE(o.EmailCheck);
    EXPECT_EQ(o.FontFace, "Times New Roman");
    EXPECT_EQ(o.FontSize, "\t3");
    EXPECT_EQ(o.BGColor, "");
}

}  // namespace
}  // namespace qv
