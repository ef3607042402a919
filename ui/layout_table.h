// Where every control of the main window sits, in twips, and the one conversion to pixels.
#pragma once

#include <QRect>
#include <optional>
#include <string_view>

namespace qv {

// Screen positions are drawn in twips; the window works in device-independent
// pixels at 15 twips to the pixel (96 dots per inch).
inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel, halves away from zero.
constexpr int TwipsToPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// One control's place inside its container: the window's client area, the
// tab control (its row of tabs included) or a frame. A width and height of 0
// mean a label that sizes itself to its caption.
struct ControlPlace {
    std::string_view name;
    int left, top, width, height;  // twips
};

// The window's client area, in twips.
inline constexpr int kClientWidthTwips = 7050;
inline constexpr int kClientHeightTwips = 5805;

// The place of the control named `name`, if the table has it.
std::optional<ControlPlace> FindPlace(std::string_view name);

// The same place in pixels (an auto-sized label has an empty size).
QRect PlaceInPixels(const ControlPlace& place);

}  // namespace qv
