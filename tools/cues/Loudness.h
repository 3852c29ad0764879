// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Sound.h"

// How loud the sound is heard, in LUFS (ITU-R BS.1770): weighted for the ear, in 400 ms
// blocks overlapping by three quarters, leaving out blocks under -70 LUFS and blocks
// 10 LU under the rest. A cue shorter than one block is measured as one block over its
// whole length: what it has is all the ear gets. A mono cue is measured as it is heard,
// from both loudspeakers alike.
double Loudness(const Sound& sound);
