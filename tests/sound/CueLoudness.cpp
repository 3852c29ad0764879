// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CueLoudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// A second-order filter: b0 b1 b2 over 1 a1 a2.
struct Biquad {
    std::array<double, 3> b;
    std::array<double, 3> a;
};

// The two K-weighting stages as the standard gives them at 48 kHz: a high shelf of about
// +4 dB above 2 kHz, for the head, and a high-pass under 100 Hz.
constexpr Biquad Shelf48k = {{1.53512485958697, -2.69169618940638, 1.19839281085285},
                             {1, -1.69065929318241, 0.73248077421585}};
constexpr Biquad HighPass48k = {{1, -2, 1}, {1, -1.99004745483398, 0.99007225036621}};

// Carries a filter from 48 kHz to `rate` through the analog filter both stand for: with
// z = (1 + u) / (1 - u) a polynomial in z^-1 becomes one in u = s / (2 rate), so a change
// of rate only rescales the powers of u.
std::array<double, 3> Rescale(const std::array<double, 3>& c, double ratio) {
    // In u: A u^2 + B u + C, at the new rate.
    const double a = (c[0] - c[1] + c[2]) * ratio * ratio;
    const double b = 2 * (c[0] - c[2]) * ratio;
    const double constant = c[0] + c[1] + c[2];
    // Back to z^-1 with u = (1 - z^-1) / (1 + z^-1), times (1 + z^-1)^2.
    return {a + b + constant, 2 * (constant - a), a - b + constant};
}

Biquad AtRate(const Biquad& filter, int rate) {
    const double ratio = double(rate) / 48000;
    Biquad carried{Rescale(filter.b, ratio), Rescale(filter.a, ratio)};
    const double norm = carried.a[0];
    for (int i = 0; i < 3; ++i) {
        carried.b[i] /= norm;
        carried.a[i] /= norm;
    }
    return carried;
}

std::vector<double> Filtered(const std::vector<double>& input, const Biquad& filter) {
    std::vector<double> output(input.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        const double y = filter.b[0] * input[i] + filter.b[1] * x1 + filter.b[2] * x2 -
                         filter.a[1] * y1 - filter.a[2] * y2;
        x2 = x1;
        x1 = input[i];
        y2 = y1;
        y1 = y;
        output[i] = y;
    }
    return output;
}

double Lufs(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare)
                          : -std::numeric_limits<double>::infinity();
}

double MeanOf(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values)
        sum += value;
    return sum / double(values.size());
}

} // namespace

double IntegratedLoudness(const std::vector<std::vector<double>>& tracks, int sampleRate) {
    const Biquad shelf = AtRate(Shelf48k, sampleRate);
    const Biquad highPass = AtRate(HighPass48k, sampleRate);
    std::vector<std::vector<double>> weighted;
    for (const auto& track : tracks)
        weighted.push_back(Filtered(Filtered(track, shelf), highPass));

    const std::size_t frames = tracks.front().size();
    const std::size_t block = std::min<std::size_t>(frames, sampleRate * 4 / 10);
    const std::size_t hop = sampleRate / 10;
    // Each block's mean square, the channels added (left, right and mono weigh 1).
    std::vector<double> blocks;
    for (std::size_t first = 0; first + block <= frames; first += hop) {
        double sum = 0;
        for (const auto& track : weighted)
            for (std::size_t i = first; i < first + block; ++i)
                sum += track[i] * track[i];
        blocks.push_back(sum / double(block));
    }
    const auto above = [](const std::vector<double>& from, double gate) {
        std::vector<double> kept;
        std::copy_if(from.begin(), from.end(), std::back_inserter(kept),
                     [gate](double meanSquare) { return Lufs(meanSquare) > gate; });
        return kept;
    };
    const std::vector<double> audible = above(blocks, -70);
    if (audible.empty())
        return -std::numeric_limits<double>::infinity();
    return Lufs(MeanOf(above(audible, Lufs(MeanOf(audible)) - 10)));
}
