/*
 * Measures how strongly two colours contrast, from their relative luminance, and searches the
 * mixes between red and a foreground colour for one that shows on a background.
 */
#include "controls/ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace ColourContrast {

namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor Mix(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](float a, float b) { return a + (b - a) * static_cast<float>(share); };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()));
}

} // namespace

double RelativeLuminance(const QColor& colour)
{
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

double Ratio(const QColor& first, const QColor& second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ErrorMark(const QColor& background, const QColor& foreground)
{
    const QColor red(255, 0, 0);
    constexpr int Steps = 20;
    // The foreground's share grows from 0 to 0.95 by 0.05, so the first hit is the reddest.
    for (int step = 0; step < Steps; ++step) {
        const QColor mark = Mix(red, foreground, static_cast<double>(step) / Steps);
        if (Ratio(mark, background) >= Graphics)
            return mark;
    }
    return foreground;
}

} // namespace ColourContrast
