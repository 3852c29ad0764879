// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenFit.h"

#include <algorithm>
#include <cmath>

QSize LargestFit(QSize available, QMargins frame) {
    const QSize room = available.shrunkBy(frame);
    const double scale =
        std::max(SmallestScale, std::min(double(room.width()) / MainWindowSize.width(),
                                         double(room.height()) / MainWindowSize.height()));
    return QSize(int(std::floor(MainWindowSize.width() * scale)),
                 int(std::floor(MainWindowSize.height() * scale)));
}
