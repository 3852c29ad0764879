// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WavFile.h"

#include "Noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace {

constexpr int Silence = 128;
constexpr double FullScale = 127;
constexpr std::uint64_t DitherSeed = 8;

void Put16(std::ofstream& file, std::uint16_t value) {
    const char bytes[] = {char(value & 0xFF), char(value >> 8)};
    file.write(bytes, 2);
}

void Put32(std::ofstream& file, std::uint32_t value) {
    Put16(file, std::uint16_t(value & 0xFFFF));
    Put16(file, std::uint16_t(value >> 16));
}

// Samples this far under half a step round to the centre anyway: nothing to hear there.
constexpr double HalfStep = 0.5 / FullScale;
// A stretch under half a step that lasts this long is a rest, not a wave passing zero.
constexpr std::size_t RestSamples = SampleRate / 100;

// Where a track is silent: the quiet before the first sound and after the last, and every
// rest between. Silence is written as the centre itself, without dither.
std::vector<bool> Silences(const std::vector<double>& track) {
    std::vector<bool> silent(track.size(), false);
    std::size_t quietFrom = 0;
    for (std::size_t i = 0; i <= track.size(); ++i) {
        if (i < track.size() && std::abs(track[i]) < HalfStep)
            continue;
        if (quietFrom == 0 || i == track.size() || i - quietFrom >= RestSamples)
            std::fill(silent.begin() + std::ptrdiff_t(quietFrom),
                      silent.begin() + std::ptrdiff_t(i), true);
        quietFrom = i + 1;
    }
    return silent;
}

// Eight bits leave steps loud enough to hear as a rough edge on quiet tails; a little
// triangular noise, at one step, turns that into an even hiss. Each sample's rounding
// error is fed back into the next ones, so the hiss moves up over 8 kHz, where the ear
// hears least, and falls some 20 dB where it hears best, up to 5 kHz.
class ShapedQuantiser {
public:
    explicit ShapedQuantiser(Noise& dither) : dither_(dither) {}

    std::uint8_t Next(double sample, bool silent) {
        if (silent) {
            errors_ = {};
            return Silence;
        }
        double wanted = Silence + FullScale * sample;
        for (std::size_t k = 0; k < errors_.size(); ++k)
            wanted -= ErrorFeedback[k] * errors_[k];
        const double noise = (dither_.Next() + dither_.Next()) / 2;
        const long value = std::clamp(std::lround(wanted + noise), 0L, 255L);
        std::rotate(errors_.rbegin(), errors_.rbegin() + 1, errors_.rend());
        errors_[0] = double(value) - wanted;
        return std::uint8_t(value);
    }

private:
    // The error's path to the output: (1 - 0.8 z^-1)(1 - 1.6 cos(3.5 kHz) z^-1 + 0.64 z^-2),
    // low from the bass up to 4 kHz, rising from there.
    static constexpr std::array<double, 3> ErrorFeedback = {2.2052, -1.7641, 0.512};

    Noise& dither_;
    std::array<double, 3> errors_ = {}; // the newest first
};

} // namespace

bool WriteWav8(const std::string& path, const Sound& sound) {
    std::ofstream file(path, std::ios::binary);
    const auto channels = std::uint16_t(sound.tracks.size());
    const auto dataBytes = std::uint32_t(sound.Length() * channels);
    const std::uint32_t padding = dataBytes % 2; // chunks start on even offsets
    file.write("RIFF", 4);
    Put32(file, 4 + (8 + 16) + (8 + dataBytes + padding));
    file.write("WAVE", 4);
    file.write("fmt ", 4);
    Put32(file, 16);
    Put16(file, 1); // PCM
    Put16(file, channels);
    Put32(file, SampleRate);
    Put32(file, SampleRate * channels); // bytes per second
    Put16(file, channels);              // bytes per frame
    Put16(file, 8);                     // bits per sample
    file.write("data", 4);
    Put32(file, dataBytes);
    Noise dither(DitherSeed);
    std::string data(dataBytes + padding, char(Silence));
    for (std::size_t channel = 0; channel < channels; ++channel) {
        const std::vector<double>& track = sound.tracks[channel];
        const std::vector<bool> silent = Silences(track);
        ShapedQuantiser quantiser(dither);
        for (std::size_t i = 0; i < sound.Length(); ++i)
            data[i * channels + channel] = char(quantiser.Next(track[i], silent[i]));
    }
    file.write(data.data(), std::streamsize(data.size()));
    return bool(file);
}
