#include "Levels.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double DcCornerHz = 10;

// Rises from 0 to 1 as `progress` goes from 0 to 1, smoothly at both ends.
double SmoothRamp(double progress) {
    const double s = std::sin(std::numbers::pi / 2 * std::clamp(progress, 0.0, 1.0));
    return s * s;
}

} // namespace

void BlockDc(Sound& sound) {
    const double pole = std::exp(-Tau * DcCornerHz / SampleRate);
    for (auto& track : sound.tracks) {
        double previousInput = 0;
        double previousOutput = 0;
        for (double& sample : track) {
            const double output = sample - previousInput + pole * previousOutput;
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
            const double toEnd = (length - 1 - double(i)) / SampleRate;
            track[i] *= SmoothRamp(fromStart / fadeInSeconds) * SmoothRamp(toEnd / fadeOutSeconds);
        }
}

void ScaleToPeak(Sound& sound, double decibels) {
    double peak = 0;
    for (const auto& track : sound.tracks)
        for (double sample : track)
            peak = std::max(peak, std::abs(sample));
    const double gain = std::pow(10.0, decibels / 20) / peak;
    for (auto& track : sound.tracks)
        for (double& sample : track)
            sample *= gain;
}

void FinishOneShot(Sound& sound, double peakDecibels) {
    BlockDc(sound);
    FadeEdges(sound, 0.004, 0.02);
    ScaleToPeak(sound, peakDecibels);
}
