// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CueWave.h"

#include <QIODevice>
#include <QList>
#include <QMutex>
#include <QWaitCondition>

// The stream an audio sink pulls: the sound of the current cue, once or looped. When none
// plays it has nothing to give, so that the sink's buffer runs empty and the next cue is
// not queued behind silence; starting a sound wakes the sink with readyRead. Starting a sound
// replaces the one playing at once, the old one fading out under the new one in a few milliseconds
// rather than stopping with a click; the sink reads on its own thread, so every change is guarded.
class RCueSource : public QIODevice {
public:
    RCueSource();

    // Plays the sound from its beginning, instead of what played, reading it from where it
    // lies as the sink asks for it: those bytes must stay while it plays. An empty sound
    // ends what played in silence.
    void Start(const RCueWave& sound, bool looped);
    // Waits until a sound started once has played to its end; false after timeout.
    bool WaitForEnd(int timeoutMilliseconds);

    bool isSequential() const override { return true; }
    // Without end while a sound plays; nothing otherwise.
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    mutable QMutex Lock;
    QWaitCondition Ended;
    RCueWave Sound;
    // The next frame of the sound to play.
    qsizetype Position = 0;
    bool Looped = false;
    // The last moments of the sound the current one replaced, already faded, still to be
    // mixed into the stream.
    QList<qint16> FadingOut;
    qsizetype FadingPosition = 0;

    bool Sounding() const;
    void FadeOutWhatPlays();
    void MixFadingOut(char* data, qint64 bytes);
};
