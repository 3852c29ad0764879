// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Sound.h"

// Puts a stereo sound in a small hall: the echoes of each side differ a little, which
// widens the space. `wet` is the level of the hall beside the dry sound.
void AddReverb(Sound& stereo, double wet);
