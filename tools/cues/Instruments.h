// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Sound.h"

// A note for an instrument to add to a stereo mix.
struct NoteEvent {
    double start; // seconds
    double held;  // seconds
    double hz;
    double level; // 0..1
    double place; // -1 left .. +1 right
};

// The tune: a bright brass-like voice whose vibrato grows as the note is held.
void PlayLead(Sound& mix, const NoteEvent& note);
// A mellow horn that answers and doubles the tune.
void PlayHorn(Sound& mix, const NoteEvent& note);
// A string section: three slightly detuned players swelling in and out.
void PlayStrings(Sound& mix, const NoteEvent& note);
// A round plucked bass.
void PlayBass(Sound& mix, const NoteEvent& note);
// A plucked harp; it rings on after the note however long it is held.
void PlayHarp(Sound& mix, const NoteEvent& note);
// A kettle drum: a tuned boom with the thud of the stick.
void PlayTimpani(Sound& mix, const NoteEvent& note);
