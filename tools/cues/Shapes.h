// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Sound.h"

#include <algorithm>
#include <cmath>

// Small shapes the effect recipes share.

// Rises from 0 to 1 over `seconds`, then stays.
inline double Rise(double t, double seconds) {
    return std::min(1.0, t / seconds);
}

// Falls from 1 by a factor e every `seconds`.
inline double Decay(double t, double seconds) {
    return std::exp(-t / seconds);
}

// A sawtooth at `phase` (in cycles) built from the harmonics that stay below the top of
// hearing at this frequency, so a sweeping tone never folds back as a whine.
inline double SmoothSaw(double phase, double hz) {
    double sum = 0;
    for (int h = 1; h * hz < 16000; ++h)
        sum += std::sin(Tau * h * phase) / h;
    return sum;
}
