// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RandomSource.h"

#include <chrono>
#include <string>

std::uint64_t RSeededRandom::ClockGalaxy() {
    constexpr std::uint64_t Galaxies = 999999;
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(now) % Galaxies + 1;
}

void RSeededRandom::StartGalaxy(std::uint64_t galaxy) {
    Generator.seed(galaxy);
    Seed = galaxy;
}

double RSeededRandom::Next() {
    // The top 53 bits give every double in [0, 1) on an even grid; 1 is never drawn.
    return static_cast<double>(Generator() >> 11) * 0x1.0p-53;
}

ROutOfDraws::ROutOfDraws(std::size_t used)
    : std::runtime_error("out of random draws after " + std::to_string(used) + " draws"),
      DrawsUsed(used) {}

double RScriptedRandom::Next() {
    if (Position == Draws.size())
        throw ROutOfDraws(Position);
    return Draws[Position++];
}
