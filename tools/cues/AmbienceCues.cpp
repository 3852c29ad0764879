// The two ambiences that loop while a state lasts: red alert and the calm ship's hum.
//
// Every steady part makes a whole number of cycles per loop, and every other part falls
// silent before the loop ends, so the last sample flows into the first.

#include "Levels.h"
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

// The red alert's whoop: a hollow square-ish tone rising over most of its span, with a
// fast throb, then silence until the next one; `t` counts from the whoop's start.
double Whoop(double t, double& phase) {
    constexpr double Rising = 0.85;
    phase += 330 * std::pow(760.0 / 330, std::min(t, Rising) / Rising) / SampleRate;
    double tone = 0;
    for (int h = 1; h <= 7; h += 2)
        tone += std::sin(Tau * h * phase) / h;
    const double throb = 0.85 + 0.15 * std::sin(Tau * 8 * t);
    const double level = Rise(t, 0.03) * std::clamp((Rising - t) / 0.12, 0.0, 1.0);
    return tone * throb * level;
}

} // namespace

Sound RedAlert() {
    Sound sound(1, 206);
    const std::size_t length = sound.Length();
    const std::size_t whoopLength = length / 2; // two whoops per loop
    const std::vector<double> droneHarmonics = {1, 0.5, 0.35, 0.2, 0.12};
    double whoopPhase = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (i % whoopLength == 0)
            whoopPhase = 0;
        // The drone: two low voices one cycle per loop apart, so they beat once a loop,
        // swelling with each whoop.
        const double drone = (LoopTone(113, droneHarmonics, i, length) +
                              0.7 * LoopTone(114, droneHarmonics, i, length)) *
                             (0.75 + 0.25 * LoopSine(2, i, length));
        const double whoop = Whoop(SecondsAt(i % whoopLength), whoopPhase);
        sound.tracks[0][i] = 0.3 * drone + whoop;
    }
    ScaleToPeak(sound, -6);
    return sound;
}

Sound ShipHum() {
    Sound sound(1, 318);
    const std::size_t length = sound.Length();
    const std::vector<double> humHarmonics = {1, 0.45, 0.25, 0.08};
    for (std::size_t i = 0; i < length; ++i) {
        // The hum: about 60 Hz from two sources one cycle per loop apart: one slow swell.
        const double hum =
            LoopTone(191, humHarmonics, i, length) + 0.6 * LoopTone(190, humHarmonics, i, length);
        // Faint airy tones above it, drifting in and out at their own slow pace.
        const double air = 0.06 * LoopSine(1527, i, length) * (1 + LoopSine(2, i, length)) +
                           0.04 * LoopSine(2291, i, length) * (1 + LoopSine(3, i, length, 1));
        sound.tracks[0][i] = hum + air;
    }
    ScaleToPeak(sound, -10);
    return sound;
}
