#pragma once

#include <QByteArray>

// The one form the cue player plays: 16-bit signed stereo at 44100 frames a second. Every
// cue is turned into it once, so one audio stream serves them all.
constexpr int PlayerRate = 44100;
constexpr int PlayerFrameBytes = 4;

// The frames of a PCM wave file (8 or 16 bits, mono or stereo, 44100 Hz) in the player's
// form; empty for anything else.
QByteArray DecodeWave(const QByteArray& wave);
