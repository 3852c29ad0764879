#include "WavFile.h"

#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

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

// Eight bits leave steps loud enough to hear as a rough edge on quiet tails; a little
// triangular noise, at one step, turns that into a faint even hiss instead.
std::uint8_t Quantise(double sample, Noise& dither) {
    const double noise = (dither.Next() + dither.Next()) / 2;
    const long value = std::lround(Silence + FullScale * sample + noise);
    return std::uint8_t(std::clamp(value, 0L, 255L));
}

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
    for (std::size_t i = 0; i < sound.Length(); ++i)
        for (std::size_t channel = 0; channel < channels; ++channel)
            data[i * channels + channel] = char(Quantise(sound.tracks[channel][i], dither));
    file.write(data.data(), std::streamsize(data.size()));
    return bool(file);
}
