// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// White noise from a fixed seed, so that every build makes the same cues (splitmix64).
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}

    // The next value, evenly spread over -1..1.
    double Next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return double(z >> 11) * 0x1.0p-52 - 1.0;
    }

    // True with this probability.
    bool Chance(double probability) { return (Next() + 1) / 2 < probability; }

private:
    std::uint64_t state_;
};
