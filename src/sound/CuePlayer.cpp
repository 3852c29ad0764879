#include "CuePlayer.h"
#include "CueResources.h"
#include "CueWave.h"

#include <QAudioSink>
#include <QFile>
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
    for (int cue = Cues::TorpedoLaunch; cue <= Cues::RatingMusic; ++cue)
        Frames(cue);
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

QByteArray RCuePlayer::Frames(int cue) {
    QMutexLocker locked(&CacheLock);
    const auto cached = Cache.constFind(cue);
    if (cached != Cache.constEnd())
        return *cached;
    QFile wave(CueResourcePath(cue));
    const QByteArray frames =
        wave.open(QIODevice::ReadOnly) ? DecodeWave(wave.readAll()) : QByteArray();
    Cache.insert(cue, frames);
    return frames;
}

void RCuePlayer::Start(int cue, bool looped) {
    Prepare();
    Source.Start(Frames(cue), looped);
}

void RCuePlayer::Play(int cue) {
    Start(cue, false);
}

void RCuePlayer::Loop(int cue) {
    Start(cue, true);
}

void RCuePlayer::Stop() {
    Source.Start({}, false);
}

void RCuePlayer::Purge(int cue) {
    Start(cue, false);
    // Nobody hears a muted purge's cue, so nobody need wait for it.
    if (!Streaming || Muted)
        return;
    const qsizetype milliseconds = Frames(cue).size() / PlayerFrameBytes * 1000 / PlayerRate;
    Source.WaitForEnd(static_cast<int>(milliseconds) + PurgeGraceMilliseconds);
}
