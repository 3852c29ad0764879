// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Wavetable.h"

#include "Sound.h"

#include <algorithm>
#include <cmath>

namespace {

// Sums the harmonics once into a table scaled to its peak, which At then reads by interpolating
// between neighbouring entries.
constexpr int CycleLength = 4096;

} // namespace

Wavetable::Wavetable(const std::vector<double>& harmonicLevels) : cycle_(CycleLength + 1) {
    for (int i = 0; i < CycleLength; ++i)
        for (std::size_t h = 0; h < harmonicLevels.size(); ++h)
            cycle_[i] += harmonicLevels[h] * std::sin(Tau * double(h + 1) * i / CycleLength);
    double peak = 0;
    for (double sample : cycle_)
        peak = std::max(peak, std::abs(sample));
    // Needs at least one sounding harmonic, as an all-zero table has no peak to divide by.
    for (double& sample : cycle_)
        sample /= peak;
    cycle_[CycleLength] = cycle_[0]; // lets the last step interpolate without wrapping
}

double Wavetable::At(double phase) const {
    // Only the part within the cycle counts, so -0.25 reads at 0.75, position 3072.
    const double position = (phase - std::floor(phase)) * CycleLength;
    // A tiny negative phase can round to position 4096; index 4095 with fraction 1 then reads the
    // closing entry.
    const int index = std::min(int(position), CycleLength - 1);
    const double fraction = position - index;
    return cycle_[index] + fraction * (cycle_[index + 1] - cycle_[index]);
}
