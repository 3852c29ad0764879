// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScaledTabStyle.h"

#include "DrawingRatio.h"

#include <QWidget>

#include <cmath>

int RScaledTabStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                 const QWidget* widget) const {
    const int designed = QProxyStyle::pixelMetric(metric, option, widget);
    // Without a widget there is no window to take a scale from, so the base style's value stands.
    if (!widget || (metric != PM_TabBarTabHSpace && metric != PM_TabBarTabVSpace))
        return designed;
    // Rounded to the nearest pixel: 24 at scale 0.4 is 9.6 and gives 10.
    return int(std::lround(designed * DesignScale(*widget)));
}
