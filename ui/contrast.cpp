/*
 * Measures how well two colours contrast, from their sRGB luminance, and adjusts a text colour
 * that reads poorly on its background. ReadableOn moves such a colour towards black or white only
 * as far as needed, so it stays close to the one asked for.
 */
#include "ui/contrast.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto part = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return {part(from.red(), to.red()), part(from.green(), to.green()),
            part(from.blue(), to.blue())};
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The order of the arguments does not matter; equal colours give 1, black and white 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& text, const QColor& background) {
    if (ContrastRatio(text, background) >= kReadableContrast) return text;
    const QColor end = ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background)
                           ? QColor(Qt::black)
                           : QColor(Qt::white);
    // Luminance grows steadily along the mix: the least share that reads is
    // found by halving, and the far end itself always reads.
    double low = 0.0;
    double high = 1.0;
    // Sixteen halvings narrow the share to 1/65536, finer than one step of a 0 to 255 channel.
    for (int step = 0; step < 16; ++step) {
        const double middle = (low + high) / 2;
        if (ContrastRatio(Mix(text, end, middle), background) >= kReadableContrast)
            high = middle;
        else
            low = middle;
    }
    // Unlike low, high moves only to shares that passed the test.
    return Mix(text, end, high);
}

}  // namespace qv
