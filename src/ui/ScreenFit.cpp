// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenFit.h"

#include <algorithm>
#include <cmath>

QSize LargestFit(QSize available, QMargins frame) {
    // A pixel short of the area: KWin takes a window exactly as tall as the area for one
    // maximized vertically, and restores it to a size of its own.
    const QSize room = available.shrunkBy(frame) - QSize(1, 1);
    const double scale =
        std::max(SmallestScale, std::min(double(room.width()) / MainWindowSize.width(),
                                         double(room.height()) / MainWindowSize.height()));
    return QSize(int(std::floor(MainWindowSize.width() * scale)),
                 int(std::floor(MainWindowSize.height() * scale)));
}
