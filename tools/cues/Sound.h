// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

// Every cue plays at this many samples per second.
constexpr int SampleRate = 44100;

// One full turn of a phase, in radians.
constexpr double Tau = 2 * std::numbers::pi;

// A cue while it is made: one track of samples in -1..1 per channel.
struct Sound {
    Sound(int channels, int centiseconds)
        : tracks(channels, std::vector<double>(std::size_t(centiseconds) * SampleRate / 100)) {}
    std::size_t Length() const { return tracks.front().size(); }

    std::vector<std::vector<double>> tracks;
};

// The time in seconds of the sample at this index.
inline double SecondsAt(std::size_t index) {
    return double(index) / SampleRate;
}

// Adds a sample to a stereo sound at a place from left (-1) to right (+1); the two sides'
// gains keep its loudness the same wherever it stands.
inline void AddPanned(Sound& sound, std::size_t index, double sample, double place) {
    const double angle = (place + 1) * std::numbers::pi / 4;
    sound.tracks[0][index] += sample * std::cos(angle);
    sound.tracks[1][index] += sample * std::sin(angle);
}
