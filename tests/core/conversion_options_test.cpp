#include "convert/conversion_options.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ConversionOptions, EachFormatEntrySetsExactlyItsFlag) {
    for (std::size_t i = 0; i < std::size(kFormatNames); ++i) {
        ConversionOptions o;
        SetFormatFlags(kFormatNames[i], o);
        const bool flags[] = {o.SmartFormat, o.RetainLinefeeds, o.RetainFormat,
                              o.HtmlList,    o.HtmlTable,       o.SelectionBox};
        for (std::size_t f = 0; f < std::size(flags); ++f)
            EXPECT_EQ(flags[f], f == i) << kFormatNames[i] << " flag " << f;
    }
}

TEST(ConversionOptions, FormatTextWithoutKeywordClearsEveryFlag) {
    ConversionOptions o;
    SetFormatFlags("Smart format", o);
    SetFormatFlags("Plain", o);
    EXPECT_FALSE(o.SmartFormat || o.RetainLinefeeds || o.RetainFormat || o.HtmlList ||
                 o.HtmlTable || o.SelectionBox);
}

TEST(ConversionOptions, ReadWindowOptionsTrimsSpacesOnlyAndTakesOnlyTickedSwitches) {
    WindowValues w;
    w.wwwCheck = 1;
    w.ftpCheck = 2;  // greyed counts as off
    w.emailCheck = 0;
    w.fontFace = "  Times New Roman  ";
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
