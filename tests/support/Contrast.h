// The contrast of two colours as WCAG 2 measures it, from 1:1 to 21:1.
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// Relative luminance, from 0 for black to 1 for white: each channel is linearized, then weighted
// by how bright the eye sees red, green and blue.
inline double Luminance(QRgb colour)
{
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

inline double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The brighter colour goes on top, so the order of a and b does not matter; white on black
    // gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
