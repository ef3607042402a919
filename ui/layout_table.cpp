#include "ui/layout_table.h"

#include <array>

namespace qv {
namespace {

// clang-format off
constexpr std::array kPlaces = {
    // Top strip, in the client area.
    ControlPlace{"picSmall",       0,    0,  510,  510},
    ControlPlace{"lblFormat",    630,    0,    0,    0},
    ControlPlace{"cmbFormat",    630,  210, 2115,  315},
    ControlPlace{"lblSeparator", 2835,   0,    0,    0},
    ControlPlace{"cmbSeparator", 2835, 210, 1170,  315},
    ControlPlace{"butExit",      4200,  105, 1065,  330},
    ControlPlace{"butConvert",   4200,  525, 1065,  330},
    ControlPlace{"butHelp",      5565,  105, 1275,  330},
    ControlPlace{"butPreview",   5565,  525, 1275,  330},
    ControlPlace{"lblAppSize",      0,  630,  645,  225},
    ControlPlace{"chkCentre",    1260,  630,  855,  225},
    ControlPlace{"chkButton",    2835,  630, 1065,  225},
    ControlPlace{"chkTableHeader", 2835, 630, 1335,  225},  // up to Exit: its caption is longer
    ControlPlace{"chkContents",  2835,  630, 1335,  225},  // there too, for structured text
    ControlPlace{"lblMove",      5250,  840,  330,  330},
    // Below the top strip.
    ControlPlace{"SSTab1",        105, 1050, 6840, 3585},
    ControlPlace{"picProgress",   105, 4725, 6840,  450},
    ControlPlace{"lblBanner",     120, 5280, 6840,  435},
    ControlPlace{"butOpenPage",  5460,   60, 1275,  330},  // in picProgress, under Help
    // Tab "Input/Output", in the tab control; the options in their frames.
    ControlPlace{"FrameInput",    210,  630, 6420,  750},
    ControlPlace{"optInput_0",    210,  315,  960,  225},
    ControlPlace{"optInput_1",   1365,  315,  645,  225},
    ControlPlace{"cmbInFile",    1995,  210, 3900,  315},
    ControlPlace{"butInBrowse",  5985,  210,  330,  330},
    ControlPlace{"FrameOutput",   210, 1680, 6420,  750},
    ControlPlace{"optOutput_0",   210,  315,  960,  225},
    ControlPlace{"optOutput_1",  1365,  315,  645,  225},
    ControlPlace{"cmbOutFile",   1995,  210, 3900,  315},
    ControlPlace{"butOutBrowse", 5985,  210,  330,  330},
    // Tab "Web Page properties"; everything but the check box in FrameWebPage.
    ControlPlace{"chkWebPage",   1155,  420, 2115,  225},
    ControlPlace{"lblPageStyle", 3465,  450,    0,    0},
    ControlPlace{"cmbPageStyle", 4380,  390, 1140,  315},
    ControlPlace{"chkCredit",    5625,  420, 1230,  225},
    ControlPlace{"FrameWebPage",  210,  630, 6420, 2880},
    ControlPlace{"butBGColor",    105,  315,  960,  330},
    ControlPlace{"PicBGColor",   1155,  315,  330,  330},
    ControlPlace{"txtBGColor",   1575,  315,  855,  330},
    ControlPlace{"picPage",      2520,  315,  750,  855},
    ControlPlace{"lblCharSet",   3465,  315,    0,    0},
    ControlPlace{"txtCharSet",   4095,  315, 2115,  330},
    ControlPlace{"lblBGImage",   3465,  735,    0,    0},
    ControlPlace{"txtBGImage",   3465,  945, 2745,  330},
    ControlPlace{"butText",       105,  840,  960,  330},
    ControlPlace{"PicTextColor", 1155,  840,  330,  330},
    ControlPlace{"txtTextColor", 1575,  840,  855,  330},
    // The title and the style sheets in a column of labels and a column of
    // fields, the fields in line with the colour codes above them.
    ControlPlace{"lblHeader",     210, 1410,    0,    0},
    ControlPlace{"txtHeader",    1575, 1365, 4635,  285},
    ControlPlace{"lblStyleSheets", 210, 1755,   0,    0},
    ControlPlace{"txtStyleSheets", 1575, 1710, 2940, 285},
    ControlPlace{"chkDefaultStyle", 4620, 1740, 1590, 225},
    ControlPlace{"lblFooter",     210, 2040,    0,    0},
    ControlPlace{"txtFooter",     210, 2250, 6000,  570},
    // Tab "General"; the switches and the font fields in their frames.
    ControlPlace{"FrameDomains",  210,  945, 3060, 1485},
    ControlPlace{"chkWWW",        105,  210, 2850,  225},
    ControlPlace{"chkFTP",        105,  525, 2430,  225},
    ControlPlace{"chkPunctuation", 105, 840, 2430,  195},
    ControlPlace{"chkEmailCheck", 105, 1155, 2640,  195},
    ControlPlace{"FrameFont",    3360,  945, 3270, 1485},
    ControlPlace{"cmbFonts",      105,  210, 3060,  315},
    ControlPlace{"lblFontSize",  2310,  735,    0,    0},
    ControlPlace{"txtFontSize",  2730,  630,  435,  285},
    ControlPlace{"butFontColor",  105, 1050,  960,  330},
    ControlPlace{"picFontColor", 1155, 1050,  330,  330},
    ControlPlace{"txtFontColor", 1575, 1050,  855,  330},
    ControlPlace{"chkBanner",     315, 2625, 2640,  330},
    ControlPlace{"lblLanguage",   315,  525,    0,    0},
    ControlPlace{"txtLanguage",  1470,  450, 1170,  330},
    // Tab "About"; everything in FrameLogo.
    ControlPlace{"FrameLogo",     315,  945, 6210, 1905},
    ControlPlace{"Shape1",          0,  105, 6210, 1815},
    ControlPlace{"picLogo",       210,  315, 2250,  750},
    ControlPlace{"lblProgName",  2760,  315,    0,    0},
    ControlPlace{"lblCopyright", 2760,  630,    0,    0},
    ControlPlace{"lblWeb",        210, 1260,    0,    0},
    ControlPlace{"lblEmail",      240, 1470,    0,    0},
};
// clang-format on

}  // namespace

std::optional<ControlPlace> FindPlace(std::string_view name) {
    for (const ControlPlace& place : kPlaces)
        if (place.name == name) return place;
    return std::nullopt;
}

QRect PlaceInPixels(const ControlPlace& place) {
    return {TwipsToPixels(place.left), TwipsToPixels(place.top), TwipsToPixels(place.width),
            TwipsToPixels(place.height)};
}

}  // namespace qv
