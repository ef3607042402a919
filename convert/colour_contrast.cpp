/*
 * Judges how well the text and font colours set for an HTML5 page read on its background, and
 * words a warning where the ratio falls short. ContrastWarnings puts white or black in place of
 * empty settings, ParseColour turns the texts into red, green and blue, and Contrast compares
 * their luminances. A colour that cannot be parsed yields no warning.
 */
#include "convert/colour_contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "convert/conversion_options.h"

namespace qv {
namespace {

struct Rgb {
    int red, green, blue;
};

struct NamedColour {
    std::string_view name;
    Rgb rgb;
};

// Names must be in lower case: ParseColour lowers only the caller's text before comparing.
constexpr std::array<NamedColour, 17> kBasicColours = {{
    {"black", {0, 0, 0}},
    {"silver", {192, 192, 192}},
    {"gray", {128, 128, 128}},
    {"grey", {128, 128, 128}},
    {"white", {255, 255, 255}},
    {"maroon", {128, 0, 0}},
    {"red", {255, 0, 0}},
    {"purple", {128, 0, 128}},
    {"fuchsia", {255, 0, 255}},
    {"green", {0, 128, 0}},
    {"lime", {0, 255, 0}},
    {"olive", {128, 128, 0}},
    {"yellow", {255, 255, 0}},
    {"navy", {0, 0, 128}},
    {"blue", {0, 0, 255}},
    {"teal", {0, 128, 128}},
    {"aqua", {0, 255, 255}},
}};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c; }

// Three or six characters that are not all hex digits go on to the names, which is how "red" and
// "yellow" are found. Names are compared with the whole text, so "#red" matches nothing.
std::optional<Rgb> ParseColour(std::string_view colour) {
    std::string_view digits = colour;
    if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
    if (digits.size() == 6 || digits.size() == 3) {
        std::array<int, 6> v{};
        const bool shortForm = digits.size() == 3;
        bool hex = true;
        for (std::size_t i = 0; i < 6 && hex; ++i) {
            // The short form uses each digit twice: "f80" is read as ff, 88, 00, giving 255, 136,
            // 0.
            v[i] = HexValue(digits[shortForm ? i / 2 : i]);
            hex = v[i] >= 0;
        }
        if (hex) return Rgb{v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]};
    }
    for (const NamedColour& named : kBasicColours) {
        if (named.name.size() != colour.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < colour.size() && same; ++i)
            same = Lower(colour[i]) == named.name[i];
        if (same) return named.rgb;
    }
    return std::nullopt;
}

// Undoes the sRGB curve: 0 to 255 becomes linear light from 0 to 1, which Luminance can weight and
// add.
double Channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const Rgb& rgb) {
    return 0.2126 * Channel(rgb.red) + 0.7152 * Channel(rgb.green) + 0.0722 * Channel(rgb.blue);
}

// Argument order does not matter. The 0.05 keeps the divisor above zero for black: white on black
// gives 1.05 / 0.05 = 21.
double Contrast(const Rgb& a, const Rgb& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kReadable = 4.5;

// A ratio below the readable one, to one decimal and with a point whatever
// the locale; 4.47 reads 4.4, not the 4.5 it falls short of.
std::string RatioText(double ratio) {
    // #777777 on white is about 4.48, which rounds to 45 tenths; the cap makes it 44, printed as
    // 4.4:1.
    const long tenths = std::min(std::lround(ratio * 10), std::lround(kReadable * 10) - 1);
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10) + ":1";
}

}  // namespace

std::vector<std::string> ContrastWarnings(const ConversionOptions& options) {
    std::vector<std::string> warnings;
    if (options.Style != PageStyle::Html5) return warnings;
    const std::string_view background =
        options.BGColor.empty() ? std::string_view("#ffffff") : std::string_view(options.BGColor);
    const auto ground = ParseColour(background);
    if (!ground) return warnings;
    // Held as pointers because the loop recognises the font colour by its address.
    const std::pair<std::string_view, const std::string*> colours[] = {
        {"text colour", &options.TextColor}, {"font colour", &options.FontColor}};
    for (const auto& [what, value] : colours) {
        // With this colour and the background both empty, the user chose neither, so there is
        // nothing to judge.
        if (value->empty() && options.BGColor.empty()) continue;
        const std::string_view text = value->empty() ? std::string_view("#000000") : *value;
        const auto ink = ParseColour(text);
        if (!ink) continue;
        // The font colour, when set, is what the text is read in.
        if (value->empty() && value == &options.FontColor) continue;
        const double ratio = Contrast(*ink, *ground);
        if (ratio >= kReadable) continue;
        std::string line(what);
        line += ' ';
        line += text;
        line += " on ";
        line += background;
        line += " has contrast " + RatioText(ratio) + "; 4.5:1 reads well";
        warnings.push_back(std::move(line));
    }
    return warnings;
}

}  // namespace qv
