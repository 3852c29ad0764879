// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Filters.h"

#include "Sound.h"

#include <cmath>

LowPass::LowPass(double cornerHz) : coefficient_(1 - std::exp(-Tau * cornerHz / SampleRate)) {}

double LowPass::Process(double input) {
    // Each sample closes a fixed share of the gap to the input, so a steady input is reached at
    // full level.
    state_ += coefficient_ * (input - state_);
    return state_;
}

double BandPass::Process(double input, double centreHz) {
    // Worked out anew for each sample, so the centre can move; it must stay below half the sample
    // rate, where the tangent blows up.
    const double g = std::tan(std::numbers::pi * centreHz / SampleRate);
    const double a1 = 1 / (1 + g * (g + damping_));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - state2_;
    const double v1 = a1 * state1_ + a2 * v3;
    const double v2 = state2_ + a2 * state1_ + a3 * v3;
    state1_ = 2 * v1 - state1_;
    state2_ = 2 * v2 - state2_;
    return damping_ * v1;
}
