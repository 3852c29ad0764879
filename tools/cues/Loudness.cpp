// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double BlockSeconds = 0.4;
constexpr int HopsPerBlock = 4;
constexpr double AbsoluteGate = -70;
constexpr double RelativeGate = -10;

// A second-order filter in direct form I.
class Biquad {
public:
    Biquad(double b0, double b1, double b2, double a1, double a2)
        : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}
    double Process(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The weighting's first stage: a shelf of about +4 dB over the highs, as the head adds.
Biquad HeadShelf() {
    constexpr double Hz = 1681.974450955533, GainDb = 3.999843853973347, Q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * Hz / SampleRate);
    const double high = std::pow(10.0, GainDb / 20);
    const double band = std::pow(high, 0.4996667741545416);
    const double norm = 1 + k / Q + k * k;
    return {(high + band * k / Q + k * k) / norm, 2 * (k * k - high) / norm,
            (high - band * k / Q + k * k) / norm, 2 * (k * k - 1) / norm,
            (1 - k / Q + k * k) / norm};
}

// The second stage: a high-pass under the lowest notes the ear weighs fully.
Biquad LowCut() {
    constexpr double Hz = 38.13547087602444, Q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * Hz / SampleRate);
    const double norm = 1 + k / Q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / norm, (1 - k / Q + k * k) / norm};
}

double ToLufs(double meanSquare) {
    return -0.691 + 10 * std::log10(meanSquare);
}

} // namespace

double Loudness(const Sound& sound) {
    const std::size_t length = sound.Length();
    // The weighted energy up to every sample, all channels together.
    std::vector<double> energyBefore(length + 1, 0.0);
    const double loudspeakersPerTrack = sound.tracks.size() == 1 ? 2 : 1;
    for (const auto& track : sound.tracks) {
        Biquad shelf = HeadShelf();
        Biquad lowCut = LowCut();
        double sum = 0;
        for (std::size_t i = 0; i < length; ++i) {
            const double weighted = lowCut.Process(shelf.Process(track[i]));
            sum += loudspeakersPerTrack * weighted * weighted;
            energyBefore[i + 1] += sum;
        }
    }
    const std::size_t block = std::min(length, std::size_t(BlockSeconds * SampleRate));
    const std::size_t hop = std::size_t(BlockSeconds * SampleRate) / HopsPerBlock;
    std::vector<double> blockLoudness;
    for (std::size_t start = 0; start + block <= length; start += hop) {
        const double meanSquare = (energyBefore[start + block] - energyBefore[start]) / block;
        if (meanSquare > 0)
            blockLoudness.push_back(ToLufs(meanSquare));
    }
    // The loudness of the blocks louder than `gate`, their energies averaged.
    const auto gatedLoudness = [&](double gate) {
        double energy = 0;
        int count = 0;
        for (double lufs : blockLoudness)
            if (lufs > gate) {
                energy += std::pow(10.0, (lufs + 0.691) / 10);
                ++count;
            }
        return count ? ToLufs(energy / count) : -std::numeric_limits<double>::infinity();
    };
    return gatedLoudness(std::max(AbsoluteGate, gatedLoudness(AbsoluteGate) + RelativeGate));
}
