// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

#include <array>

// The numbers the game object's fields hold and the window reads, by name. The fields
// stay plain ints; these names are the only place a value is written.

// The mission flow's state, the game object's Step. A turn resumes at the stage its
// command leaves; negative values end the mission.
namespace Steps {
constexpr int WaitingForCommand = 0;
constexpr int NewMission = 1;
// The ship has just arrived in another quadrant.
constexpr int NewQuadrant = 2;
// The short-range scan and the damage report again: a move that stayed in the quadrant.
constexpr int Rescan = 3;
// Only the command buttons and the stranded test.
constexpr int UpdateButtons = 4;
// A command ran in the quadrant: every scan again, the long-range one first.
constexpr int AfterCommand = 5;
constexpr int ShipDestroyed = -2;
// The mission failed with the ship intact: out of time, stranded, relieved of command.
constexpr int MissionFailed = -3;
constexpr int MissionWon = -4;
// The player left the mission; it is not counted.
constexpr int Abandoned = -5;
} // namespace Steps

// The ship's devices, by their index into DeviceDamage and DeviceNames.
namespace Devices {
constexpr int WarpEngines = 0;
constexpr int ShortRangeSensors = 1;
constexpr int LongRangeSensors = 2;
constexpr int PhaserControl = 3;
constexpr int PhotonTubes = 4;
constexpr int DamageControl = 5;
constexpr int ShieldControl = 6;
constexpr int Computer = 7;
constexpr int Count = 8;

// Their names as the damage report shows them, 12 characters each.
constexpr std::array<QStringView, Count> Names = {
    u"WARP ENGINES", u"S.R. SENSORS", u"L.R. SENSORS", u"PHASER CNTRL",
    u"PHOTON TUBES", u"DAMAGE CNTRL", u"SHIELD CNTRL", u"COMPUTER    ",
};
} // namespace Devices

// What a sector of the sector view shows, the values of SectorCodes.
namespace SectorContents {
constexpr int Empty = 0;
constexpr int Ship = 1;
constexpr int Gressik = 2;
constexpr int Starbase = 3;
constexpr int Star = 4;
// A photon torpedo in flight.
constexpr int Torpedo = 5;
// The frames of an explosion in time order; the last one stays until the next scan.
constexpr int ExplosionFrames = 9;
constexpr int FirstExplosionFrame = 11;
constexpr int LastExplosionFrame = FirstExplosionFrame + ExplosionFrames - 1;
} // namespace SectorContents

// The crew members whose portrait shows with their report.
namespace Crew {
constexpr int Captain = 0;
constexpr int ScienceOfficer = 1;        // TALMIR
constexpr int ChiefEngineer = 2;         // BRODDEN
constexpr int HelmOfficer = 3;           // OKIMA
constexpr int CommunicationsOfficer = 4; // NAVESH
constexpr int Navigator = 5;             // VASSOV
constexpr int Count = 6;
} // namespace Crew

// The pauses of the commands' animations, in milliseconds.
namespace AnimationWaits {
// The phasers' shot sounds before the enemy ships answer it.
constexpr int PhaserShot = 200;
// A torpedo stands on each free sector it crosses.
constexpr int TorpedoStep = 200;
// Each frame of an explosion.
constexpr int ExplosionFrame = 80;
} // namespace AnimationWaits
