// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CueWave.h"

#include <QString>

// The resource path of a sound cue by its number, ":/sounds/126.wav" for 126. The first
// call registers the embedded cues, so call it before opening one.
QString CueResourcePath(int cue);

// The sound of a cue, read in place from the program's own image, where it stays for the
// life of the process; empty for a cue the program lacks.
RCueWave CueWave(int cue);
