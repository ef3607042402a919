// How well one colour reads on another, by the relative-luminance contrast ratio.
#pragma once

#include <QColor>

namespace qv {

// The ratio at which text of normal size still reads for most people.
inline constexpr double kReadableContrast = 4.5;

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double ContrastRatio(const QColor& a, const QColor& b);

// `text` itself when it reads on `background`, else `text` taken towards
// black or white (whichever `background` is farther from) just far enough
// that it does: a link stays blue-ish, a heading red-ish, on any desktop.
QColor ReadableOn(const QColor& text, const QColor& background);

}  // namespace qv
