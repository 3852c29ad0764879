// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's sound cues, by the number of their sound, and the states the sound server
// is told. The cues listed here are the ones the build makes (assets/sounds/Sounds.cmake
// reads the numbers from this list, and tools/SynthesizeCues.cpp makes each by name).
namespace Cues {
constexpr int TorpedoLaunch = 122;
constexpr int RedAlertLoop = 123;
constexpr int Acknowledge = 124;
constexpr int DeviceDamaged = 125;
constexpr int Explosion = 126;
constexpr int ShipHumLoop = 127;
constexpr int PhaserShot = 128;
constexpr int RepairChime = 129;
constexpr int CrewCall = 130;
constexpr int Closing = 131;
constexpr int RatingMusic = 132;
} // namespace Cues

namespace SoundStates {
constexpr int Silence = -1;
constexpr int RedAlert = 0;
constexpr int ShipHum = 1;
// The player turned the sound off: what plays ends without a closing sound.
constexpr int Muted = -2;
} // namespace SoundStates
