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

// XORs the overlay over width pixels of line y of the hatched area, from its column x.
inline void HatchLine(QRgb* line, int width, int x, int y) {
    const std::array<QRgb, 8>& overlay = OutOfOrderHatch[y % 8];
    for (int i = 0; i < width; ++i)
        line[i] ^= overlay[(x + i) % 8];
}
