// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

// One cycle of a wave built from harmonics, read at any phase: far cheaper than summing
// the sines for every sample of the long music.
class Wavetable {
public:
    // The level of each harmonic, the fundamental first. The wave peaks at 1.
    explicit Wavetable(const std::vector<double>& harmonicLevels);
    // The wave at this phase, counted in cycles.
    double At(double phase) const;

private:
    std::vector<double> cycle_;
};
