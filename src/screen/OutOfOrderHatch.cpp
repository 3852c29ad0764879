// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutOfOrderHatch.h"

#include "Colour.h"
#include "QtColour.h"

#include <algorithm>

ROutOfOrderHatch::ROutOfOrderHatch(qreal ratio)
    : Period(std::max(1, qRound(8 * ratio))), Overlay(Period * Period) {
    const int thickness = std::max(1, qRound(ratio));
    const auto onLine = [this, thickness](int offset) { return offset % Period < thickness; };
    for (int y = 0; y < Period; ++y)
        for (int x = 0; x < Period; ++x) {
            // At ratio 1: x - y a multiple of 8, or x + y one short of one.
            const bool hatch = onLine(x - y + Period) || onLine(x + y + thickness);
            Overlay[y * Period + x] = QtRgb(hatch ? Colours::Red : Colours::White) & RGB_MASK;
        }
}

void ROutOfOrderHatch::HatchLine(QRgb* line, int width, int x, int y) const {
    const QRgb* overlay = Overlay.data() + (y % Period) * Period;
    for (int i = 0; i < width; ++i)
        line[i] ^= overlay[(x + i) % Period];
}
