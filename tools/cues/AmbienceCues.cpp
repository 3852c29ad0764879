// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two ambiences that loop while a state lasts: red alert and the calm ship's hum.
//
// Every steady part makes a whole number of cycles per loop, the noise is laid over its own
// start, and every other part falls silent before the loop ends, so the last sample flows
// into the first.

#include "Filters.h"
#include "Levels.h"
#include "Noise.h"
#include "Recipes.h"
#include "Shapes.h"

#include <vector>

namespace {

// A sine making `cycles` whole cycles over a loop of `length` samples, at sample `index`.
// The phase is counted in whole samples, so it comes back exactly at the seam.
double LoopSine(long long cycles, std::size_t index, std::size_t length, double offset = 0) {
    const auto turn = double((cycles * (long long)index) % (long long)length) / double(length);
    return std::sin(Tau * turn + offset);
}

// A note with its overtones, every one a whole number of cycles per loop.
double LoopTone(long long cycles, const std::vector<double>& harmonicLevels, std::size_t index,
                std::size_t length) {
    double sum = 0;
    for (std::size_t h = 0; h < harmonicLevels.size(); ++h)
        sum += harmonicLevels[h] * LoopSine(cycles * (h + 1), index, length);
    return sum;
}

// Band-passed noise that loops: made a little longer than the loop, its overhang laid
// over its start with an even-power crossfade, so the last sample leads into the first.
std::vector<double> LoopNoise(std::size_t length, double centreHz, double resonance,
                              std::uint64_t seed) {
    const std::size_t overlap = SampleRate / 10;
    Noise noise(seed);
    BandPass band(resonance);
    std::vector<double> made(length + overlap);
    for (double& sample : made)
        sample = band.Process(noise.Next(), centreHz);
    std::vector<double> loop(made.begin(), made.begin() + std::ptrdiff_t(length));
    for (std::size_t i = 0; i < overlap; ++i) {
        const double angle = std::numbers::pi / 2 * double(i) / double(overlap);
        loop[i] = made[i] * std::sin(angle) + made[length + i] * std::cos(angle);
    }
    return loop;
}

// The red alert's call: a round tone rising over most of its span with a fast throb,
// then silence until the next; `t` counts from the call's start.
double Call(double t, double& phase) {
    constexpr double Rising = 0.75;
    phase += 330 * std::pow(660.0 / 330, std::min(t, Rising) / Rising) / SampleRate;
    double tone = 0;
    for (int h = 1; h <= 5; ++h)
        tone += std::sin(Tau * h * phase) / (h * h);
    const double throb = 0.85 + 0.15 * std::sin(Tau * 8 * t);
    const double level = Rise(t, 0.04) * std::clamp((Rising + 0.1 - t) / 0.15, 0.0, 1.0);
    return tone * throb * level;
}

} // namespace

// One call a loop, urgent but with a rest after it, over a bed that keeps the tension:
// a low drone throbbing four times a loop and two close middle tones that rub.
Sound RedAlert() {
    Sound sound(1, 206);
    const std::size_t length = sound.Length();
    const std::vector<double> droneHarmonics = {1, 0.7, 0.5, 0.4, 0.25, 0.15};
    double callPhase = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const double pulse = 0.6 + 0.4 * LoopSine(4, i, length, std::numbers::pi / 2);
        const double drone = (LoopTone(113, droneHarmonics, i, length) +
                              0.6 * LoopTone(114, droneHarmonics, i, length)) *
                             pulse;
        const double rub = LoopSine(453, i, length) + LoopSine(480, i, length);
        const double call = Call(SecondsAt(i), callPhase);
        sound.tracks[0][i] = 0.4 * drone + 0.08 * rub + call;
    }
    ScaleToLoudness(sound, AmbienceLoudness);
    return sound;
}

// The engine room at rest: the engines' deep, many-voiced drone, the whir of the air
// plant, and the rush of air through the ducts, each swelling at its own slow pace.
Sound ShipHum() {
    Sound sound(1, 318);
    const std::size_t length = sound.Length();
    const std::vector<double> engineHarmonics = {0.6, 0.7, 0.55, 0.45, 0.35, 0.3, 0.2, 0.15, 0.1};
    const std::vector<double> whirHarmonics = {1, 0.3, 0.15};
    const std::vector<double> rush = LoopNoise(length, 700, 0.8, 127);
    const std::vector<double> hiss = LoopNoise(length, 2500, 0.6, 1270);
    for (std::size_t i = 0; i < length; ++i) {
        // About 47 Hz from two engines one cycle per loop apart: one slow swell.
        const double engine = LoopTone(150, engineHarmonics, i, length) +
                              0.6 * LoopTone(151, engineHarmonics, i, length);
        const double whir =
            LoopTone(700, whirHarmonics, i, length) * (0.8 + 0.2 * LoopSine(3, i, length, 1));
        const double air = (2.5 * rush[i] + 1.2 * hiss[i]) * (0.85 + 0.15 * LoopSine(2, i, length));
        sound.tracks[0][i] = 0.35 * engine + 0.12 * whir + air;
    }
    ScaleToLoudness(sound, AmbienceLoudness);
    return sound;
}
