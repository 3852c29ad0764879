// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CuePlayer.h"
#include "CueResources.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

namespace {

// Long enough that a machine busy on every core never lets a sound run dry (at 30 ms it
// did, many times a second, and at 60 ms now and then). A cue is heard within a few
// hundredths of a second all the same: between sounds the stream stands empty, so a new
// cue never waits behind queued silence.
constexpr int StreamMilliseconds = 100;
// How much longer than its sound a purge may wait before it gives up on the device.
constexpr int PurgeGraceMilliseconds = 250;
// How often a stream that has run out of sound looks whether it has played what it holds.
constexpr int PlayedOutCheckMilliseconds = 5;

QAudioFormat PlayerFormat() {
    QAudioFormat format;
    format.setSampleRate(PlayerRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

RCuePlayer::RCuePlayer() {
    AudioContext.moveToThread(&AudioThread);
}

RCuePlayer::~RCuePlayer() {
    if (!AudioThread.isRunning())
        return;
    QMetaObject::invokeMethod(&AudioContext, [this] {
        PlayedOutCheck.reset();
        Sink.reset();
        AudioThread.quit();
    });
    AudioThread.wait();
}

void RCuePlayer::Prepare() {
    if (AudioThread.isRunning())
        return;
    AudioThread.start();
    QMetaObject::invokeMethod(&AudioContext, [this] { OpenStream(); });
}

void RCuePlayer::OpenStream() {
    Sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), PlayerFormat());
    Sink->setBufferSize(PlayerRate * PlayerFrameBytes * StreamMilliseconds / 1000);
    Sink->start(&Source);
    Streaming = Sink->error() == QAudio::NoError && Sink->state() != QAudio::StoppedState;
    PlayedOutCheck = std::make_unique<QTimer>();
    PlayedOutCheck->setInterval(PlayedOutCheckMilliseconds);
    QObject::connect(PlayedOutCheck.get(), &QTimer::timeout, &AudioContext,
                     [this] { PauseOncePlayedOut(); });
    // The sink falls idle when the source has nothing more to give, but it still holds the
    // last moments of the sound then.
    QObject::connect(Sink.get(), &QAudioSink::stateChanged, &AudioContext,
                     [this](QAudio::State state) {
                         if (state == QAudio::IdleState)
                             PlayedOutCheck->start();
                         else
                             PlayedOutCheck->stop();
                     });
}

// A stream left to run empty between cues counts the quiet as played under PipeWire, and
// then skips as much of the next cue; paused, it counts nothing, under any server.
void RCuePlayer::PauseOncePlayedOut() {
    if (Source.bytesAvailable() > 0) {
        PlayedOutCheck->stop();
        return;
    }
    if (Sink->bytesFree() >= Sink->bufferSize())
        Sink->suspend();
}

void RCuePlayer::GoOnAfterPause() {
    if (Sink && Sink->state() == QAudio::SuspendedState)
        Sink->resume();
}

// The stream's volume is left alone: turned down at once it clicked, and turned up again
// it went on with the rest of the cue.
void RCuePlayer::SetMuted(bool muted) {
    Muted = muted;
    if (muted)
        Stop();
}

void RCuePlayer::Start(const RCueWave& sound, bool looped) {
    if (Muted)
        return;
    Prepare();
    Source.Start(sound, looped);
    QMetaObject::invokeMethod(&AudioContext, [this] { GoOnAfterPause(); });
}

void RCuePlayer::Play(int cue) {
    Start(CueWave(cue), false);
}

void RCuePlayer::Loop(int cue) {
    Start(CueWave(cue), true);
}

void RCuePlayer::Stop() {
    Source.Start({}, false);
}

void RCuePlayer::Purge(int cue) {
    // A muted purge plays nothing, so nothing need be waited for.
    if (Muted)
        return;
    const RCueWave sound = CueWave(cue);
    Start(sound, false);
    if (!Streaming)
        return;
    const qsizetype milliseconds = sound.FrameCount() * 1000 / PlayerRate;
    Source.WaitForEnd(static_cast<int>(milliseconds) + PurgeGraceMilliseconds);
}
