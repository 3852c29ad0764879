// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundCues.h"

// Where a process plays its cues: one sound at a time, a new one ends the one playing.
class RCueOutput {
public:
    virtual ~RCueOutput() = default;
    // Starts the cue and returns at once.
    virtual void Play(int cue) = 0;
    // Starts the cue looping and returns at once.
    virtual void Loop(int cue) = 0;
    // Ends what plays with the cue, played once; returns when it has played.
    virtual void Purge(int cue) = 0;
    // Ends what plays without a sound of its own, and returns at once.
    virtual void Stop() = 0;
};
