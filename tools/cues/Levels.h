// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Sound.h"

// Takes out any offset from zero and any drift too slow to hear.
void BlockDc(Sound& sound);

// Ramps the first and last moments from and to silence, so the sound neither starts nor
// stops with a click.
void FadeEdges(Sound& sound, double fadeInSeconds, double fadeOutSeconds);

// How loud each kind of cue is heard, in LUFS. The effects are alike; the ambiences lie
// well under them, so that an effect stands out over the loop it plays on and a long
// fight does not tire; the music a little under the effects.
constexpr double EffectLoudness = -16;
constexpr double AmbienceLoudness = -25;
constexpr double MusicLoudness = -18;

// Scales the sound to this loudness. Throws std::runtime_error if its highest sample would
// then come within 1 dB of full scale: such a cue must be reshaped, never clipped.
void ScaleToLoudness(Sound& sound, double lufs);

// The last steps of every one-shot cue: centred, faded at both ends, at this loudness.
void FinishOneShot(Sound& sound, double lufs);
