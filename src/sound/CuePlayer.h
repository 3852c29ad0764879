// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CueOutput.h"
#include "CueSource.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>

class QAudioSink;
class QTimer;

// Plays the cues embedded in the program on the default audio output. The audio stream
// lives on a thread of its own, opened at the first cue or at Prepare: neither a slow nor
// a missing audio device ever holds up the caller, and without one the cues are silent.
class RCuePlayer final : public RCueOutput {
public:
    RCuePlayer();
    ~RCuePlayer() override;
    RCuePlayer(const RCuePlayer&) = delete;
    RCuePlayer& operator=(const RCuePlayer&) = delete;

    // Opens the audio stream, off the caller's thread. The cues need no readying: each plays
    // from where it lies in the program, and nothing of it is kept once it has played.
    void Prepare();

    // Muting fades out what plays and forgets it, and plays nothing until unmuted: a cue
    // cut off by muting never comes back half-heard.
    void SetMuted(bool muted);

    void Play(int cue) override;
    void Loop(int cue) override;
    void Purge(int cue) override;
    void Stop() override;

private:
    QThread AudioThread;
    // Lives on the audio thread: what runs there runs in its name.
    QObject AudioContext;
    // Made, used and destroyed on the audio thread only.
    std::unique_ptr<QAudioSink> Sink;
    // Pauses the stream once it has played all it was given.
    std::unique_ptr<QTimer> PlayedOutCheck;
    RCueSource Source;
    // Whether the audio stream runs; until it is known, nothing waits for a sound.
    std::atomic<bool> Streaming = false;
    bool Muted = false;

    void Start(const RCueWave& sound, bool looped);
    void OpenStream();
    void PauseOncePlayedOut();
    void GoOnAfterPause();
};
