// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CueSource.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace {
// Long enough not to click, short enough to be heard as a cut.
constexpr int FadeFrames = PlayerRate * 8 / 1000;

// From 1 at the first frame of the fade to 0 after its last, smoothly at both ends.
double FadeGain(qsizetype frame) {
    return 0.5 * (1 + std::cos(std::numbers::pi * double(frame + 1) / (FadeFrames + 1)));
}

qint16 Saturated(int sample) {
    return qint16(std::clamp(sample, -32768, 32767));
}
} // namespace

RCueSource::RCueSource() {
    // Unbuffered: QIODevice's own buffer would hold on to the sound a new cue replaces.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void RCueSource::Start(const RCueWave& sound, bool looped) {
    QMutexLocker locked(&Lock);
    FadeOutWhatPlays();
    // What the system read ahead of the sound cut short goes with it.
    Sound.ReleaseFramesBefore(Sound.FrameCount());
    Sound = sound;
    Position = 0;
    Looped = looped && Sound.FrameCount() > 0;
    if (Sound.FrameCount() == 0)
        Ended.wakeAll();
    locked.unlock();
    emit readyRead();
}

bool RCueSource::WaitForEnd(int timeoutMilliseconds) {
    const QDeadlineTimer deadline(timeoutMilliseconds);
    QMutexLocker locked(&Lock);
    while (Position < Sound.FrameCount())
        if (!Ended.wait(&Lock, deadline))
            return false;
    return true;
}

qint64 RCueSource::bytesAvailable() const {
    QMutexLocker locked(&Lock);
    return Sounding() ? std::numeric_limits<int>::max() : 0;
}

bool RCueSource::Sounding() const {
    return Position < Sound.FrameCount() || FadingPosition < FadingOut.size();
}

// Keeps the next few milliseconds of the sound playing, faded to nothing, to be mixed
// under whatever comes next, together with what is left of an earlier fade.
void RCueSource::FadeOutWhatPlays() {
    const QList<qint16> earlier = FadingOut.mid(FadingPosition);
    FadingOut.clear();
    FadingPosition = 0;
    qsizetype frame = Position;
    for (qsizetype faded = 0; faded < FadeFrames; ++faded, ++frame) {
        if (frame == Sound.FrameCount()) {
            if (!Looped)
                break;
            frame = 0;
        }
        const RPlayerFrame sound = Sound.Frame(frame);
        for (const qint16 sample : {sound.Left, sound.Right})
            FadingOut.append(qint16(std::lround(sample * FadeGain(faded))));
    }
    FadingOut.resize(std::max(FadingOut.size(), earlier.size()));
    for (qsizetype i = 0; i < earlier.size(); ++i)
        FadingOut[i] = Saturated(FadingOut[i] + earlier[i]);
}

void RCueSource::MixFadingOut(char* data, qint64 bytes) {
    for (qint64 at = 0; at + 1 < bytes && FadingPosition < FadingOut.size(); at += 2) {
        const int mixed = qFromLittleEndian<qint16>(data + at) + FadingOut[FadingPosition++];
        qToLittleEndian<qint16>(Saturated(mixed), data + at);
    }
}

qint64 RCueSource::readData(char* data, qint64 maxSize) {
    QMutexLocker locked(&Lock);
    if (!Sounding())
        return 0;
    // Whole frames only, so that left and right never swap.
    const qint64 frames = maxSize / PlayerFrameBytes;
    qint64 wanted = frames;
    char* out = data;
    while (wanted > 0 && Position < Sound.FrameCount()) {
        const qint64 part = std::min<qint64>(wanted, Sound.FrameCount() - Position);
        Sound.ToPlayerFrames(Position, part, out);
        out += part * PlayerFrameBytes;
        wanted -= part;
        Position += part;
        if (Position == Sound.FrameCount()) {
            if (Looped)
                Position = 0;
            else
                Ended.wakeAll();
        }
    }
    // Everything played so far, not only what this read played: the system reads a file
    // in blocks of several pages and may have brought back some already let go.
    if (!Looped)
        Sound.ReleaseFramesBefore(Position);
    std::memset(out, 0, static_cast<size_t>(wanted * PlayerFrameBytes));
    const qint64 bytes = frames * PlayerFrameBytes;
    MixFadingOut(data, bytes);
    return bytes;
}
