// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>
#include <QtGlobal>

#include <vector>

// The out-of-order overlay, XORed over a picture: white, with red lines at 45 degrees
// both ways every 8 pixels. At a device pixel ratio the lines lie as far apart and are
// as thick as the ratio makes them, with steps of single device pixels, so they stay
// sharp instead of turning into the staircase of an enlarged 1x overlay.
class ROutOfOrderHatch {
public:
    explicit ROutOfOrderHatch(qreal ratio = 1);

    // XORs the overlay over width device pixels of line y of the hatched area, from its
    // column x.
    void HatchLine(QRgb* line, int width, int x, int y) const;

private:
    int Period;
    // Period x Period entries: [y % Period][x % Period] belongs to pixel (x, y) of the area.
    std::vector<QRgb> Overlay;
};
