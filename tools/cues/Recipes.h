// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Sound.h"

// The recipe of each cue. Every one-shot starts and ends in silence; the two ambiences
// loop seamlessly.

Sound TorpedoLaunch();
Sound PhaserShot();

Sound DeviceDamage();
Sound Explosion();

Sound RedAlert(); // looped
Sound ShipHum();  // looped

Sound AcknowledgeBlip();
Sound RepairChime();
Sound CrewCall();
Sound ClosingSweep(); // stereo

Sound ClosingMusic(); // stereo
