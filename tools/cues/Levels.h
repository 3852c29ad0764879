#pragma once

#include "Sound.h"

// Takes out any offset from zero and any drift too slow to hear.
void BlockDc(Sound& sound);

// Ramps the first and last moments from and to silence, so the sound neither starts nor
// stops with a click.
void FadeEdges(Sound& sound, double fadeInSeconds, double fadeOutSeconds);

// Scales the sound so that its highest sample sits this many decibels below full scale.
void ScaleToPeak(Sound& sound, double decibels);

// The last steps of every one-shot cue: centred, faded at both ends, at its peak level.
void FinishOneShot(Sound& sound, double peakDecibels);
