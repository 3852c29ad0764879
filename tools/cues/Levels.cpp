// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Levels.h"

#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// Brings a finished mix to its delivery level in place: a high-pass takes out the offset, ramps
// silence the two ends, and one gain for all tracks sets the loudness. The scaling has to come
// last, because the filter and the fades both change what is measured and where the peak lies.
constexpr double DcCornerHz = 10;
// Room for the shaped dither, a few steps of eight bits, to stay clear of the ends.
constexpr double PeakLimitDecibels = -1;

// Rises from 0 to 1 as `progress` goes from 0 to 1, smoothly at both ends.
double SmoothRamp(double progress) {
    const double s = std::sin(std::numbers::pi / 2 * std::clamp(progress, 0.0, 1.0));
    return s * s;
}

} // namespace

void BlockDc(Sound& sound) {
    // The pole lies just under 1, so a constant input, whose differences are zero, leaves an
    // output that dies away by this factor each sample.
    const double pole = std::exp(-Tau * DcCornerHz / SampleRate);
    for (auto& track : sound.tracks) {
        double previousInput = 0;
        double previousOutput = 0;
        for (double& sample : track) {
            const double output = sample - previousInput + pole * previousOutput;
            // Keep the raw input before the sample is overwritten, as the next difference needs
            // it.
            previousInput = sample;
            previousOutput = output;
            sample = output;
        }
    }
}

void FadeEdges(Sound& sound, double fadeInSeconds, double fadeOutSeconds) {
    const double length = double(sound.Length());
    for (auto& track : sound.tracks)
        for (std::size_t i = 0; i < track.size(); ++i) {
            const double fromStart = double(i) / SampleRate;
            // Counted to the last sample, not past it, so that sample is multiplied by exactly 0,
            // like the first.
            const double toEnd = (length - 1 - double(i)) / SampleRate;
            track[i] *= SmoothRamp(fromStart / fadeInSeconds) * SmoothRamp(toEnd / fadeOutSeconds);
        }
}

void ScaleToLoudness(Sound& sound, double lufs) {
    // Divided by 20 because the gain acts on amplitude: a sound at -22 LUFS sent to -16 is
    // multiplied by 10^(6/20), about 2.
    const double gain = std::pow(10.0, (lufs - Loudness(sound)) / 20);
    double peak = 0;
    for (auto& track : sound.tracks)
        for (double& sample : track) {
            sample *= gain;
            peak = std::max(peak, std::abs(sample));
        }
    const double peakDecibels = 20 * std::log10(peak);
    if (peakDecibels > PeakLimitDecibels)
        throw std::runtime_error("at " + std::to_string(lufs) + " LUFS it would peak at " +
                                 std::to_string(peakDecibels) + " dB: reshape it");
}

void FinishOneShot(Sound& sound, double lufs) {
    BlockDc(sound);
    FadeEdges(sound, 0.004, 0.02);
    ScaleToLoudness(sound, lufs);
}
