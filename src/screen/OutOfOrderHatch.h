#pragma once

#include "Colour.h"
#include "QtColour.h"

#include <QRgb>

#include <array>

// The out-of-order overlay, XORed over a picture: white, with red lines at 45 degrees
// both ways every 8 pixels. Entry [y % 8][x % 8] belongs to pixel (x, y) of the area.
constexpr auto OutOfOrderHatch = [] {
    std::array<std::array<QRgb, 8>, 8> overlay{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool hatch = (x - y + 8) % 8 == 0 || (x + y) % 8 == 7;
            overlay[y][x] = QtRgb(hatch ? Colours::Red : Colours::White) & RGB_MASK;
        }
    return overlay;
}();

// XORs the overlay over one line of pixels, line y of the hatched area.
inline void HatchLine(QRgb* line, int width, int y) {
    const std::array<QRgb, 8> overlay = OutOfOrderHatch[y % 8];
    int x = 0;
    for (; x + 8 <= width; x += 8) // whole periods: a couple of vector operations each
        for (int i = 0; i < 8; ++i)
            line[x + i] ^= overlay[i];
    for (; x < width; ++x)
        line[x] ^= overlay[x % 8];
}
