// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>
#include <vector>

// The written form of the music: tunes and chords as text, bar by bar.
//
// A tune is a list of notes, each a name with its octave and a length in beats, such as
// "C5/1.5 G4/.5 Bb4/2"; "-" is a rest. Chords are written alike: "Am", "F/2 Gsus4/2";
// a token without a length lasts a whole bar. "|" ends a bar; every bar has four beats,
// and a note may hold across several. A mistake in the writing throws std::runtime_error.

// Key numbers count semitones, 69 being the A of 440 Hz.
double KeyToHz(double key);

struct TuneNote {
    double beat;  // from the start of the piece
    double beats; // how long
    int key;
};

struct Chord {
    double beat;
    double beats;
    int root;                    // 0 = C ... 11 = B
    std::array<int, 3> interval; // semitones above the root
};

// Reads a tune of `bars` bars that starts at `startBeat`; rests are left out.
std::vector<TuneNote> ReadTune(std::string_view text, double startBeat, int bars);

// Reads a chord progression of `bars` bars that starts at `startBeat`.
std::vector<Chord> ReadChords(std::string_view text, double startBeat, int bars);
