// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CuePlayer.h"
#include "CueResources.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace {

// Long enough that a machine busy on every core never lets a sound run dry (at 30 ms it
// did, many times a second, and at 60 ms now and then). A cue is heard within a few
// hundredths of a second all the same: between sounds the stream stands empty, so a new
// cue never waits behind queued silence.
constexpr int StreamMilliseconds = 100;
// How much longer than its sound a purge may wait before it gives up on the device.
constexpr int PurgeGraceMilliseconds = 250;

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
    Sink->setVolume(Volume());
    Sink->start(&Source);
    Streaming = Sink->error() == QAudio::NoError && Sink->state() != QAudio::StoppedState;
}

qreal RCuePlayer::Volume() const {
    // The cues are made at the loudness they are meant to be heard at.
    return Muted ? 0.0 : 1.0;
}

void RCuePlayer::SetMuted(bool muted) {
    Muted = muted;
    QMetaObject::invokeMethod(&AudioContext, [this] {
        if (Sink)
            Sink->setVolume(Volume());
    });
}

void RCuePlayer::Start(const RCueWave& sound, bool looped) {
    Prepare();
    Source.Start(sound, looped);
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
    const RCueWave sound = CueWave(cue);
    Start(sound, false);
    // Nobody hears a muted purge's cue, so nobody need wait for it.
    if (!Streaming || Muted)
        return;
    const qsizetype milliseconds = sound.FrameCount() * 1000 / PlayerRate;
    Source.WaitForEnd(static_cast<int>(milliseconds) + PurgeGraceMilliseconds);
}
