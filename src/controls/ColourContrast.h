#pragma once

#include <QColor>

// Contrast as WCAG 2 measures it: from 1 (the same colour) to 21 (black on white).
// Text needs 4.5 to be read (level AA), marks and outlines 3.
namespace ColourContrast {

inline constexpr double Text = 4.5;
inline constexpr double Graphics = 3.0;

double RelativeLuminance(const QColor& colour);
double Ratio(const QColor& first, const QColor& second);

// The colour that marks an error on background: pure red where it stands out
// enough, else red mixed toward foreground (the text's colour) until it does.
QColor ErrorMark(const QColor& background, const QColor& foreground);

} // namespace ColourContrast
