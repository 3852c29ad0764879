#include "CueSource.h"
#include "CueWave.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace {
// Long enough not to click, short enough to be heard as a cut.
constexpr int FadeFrames = PlayerRate * 8 / 1000;
constexpr int ChannelsPerFrame = 2;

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

void RCueSource::Start(const QByteArray& frames, bool looped) {
    QMutexLocker locked(&Lock);
    FadeOutWhatPlays();
    Frames = frames;
    Position = 0;
    Looped = looped && !frames.isEmpty();
    if (Frames.isEmpty())
        Ended.wakeAll();
    locked.unlock();
    emit readyRead();
}

bool RCueSource::WaitForEnd(int timeoutMilliseconds) {
    const QDeadlineTimer deadline(timeoutMilliseconds);
    QMutexLocker locked(&Lock);
    while (Position < Frames.size())
        if (!Ended.wait(&Lock, deadline))
            return false;
    return true;
}

qint64 RCueSource::bytesAvailable() const {
    QMutexLocker locked(&Lock);
    return Sounding() ? std::numeric_limits<int>::max() : 0;
}

bool RCueSource::Sounding() const {
    return Position < Frames.size() || FadingPosition < FadingOut.size();
}

// Keeps the next few milliseconds of the sound playing, faded to nothing, to be mixed
// under whatever comes next, together with what is left of an earlier fade.
void RCueSource::FadeOutWhatPlays() {
    const QList<qint16> earlier = FadingOut.mid(FadingPosition);
    FadingOut.clear();
    FadingPosition = 0;
    const qsizetype frameCount = Frames.size() / PlayerFrameBytes;
    qsizetype frame = Position / PlayerFrameBytes;
    for (qsizetype faded = 0; faded < FadeFrames; ++faded, ++frame) {
        if (frame == frameCount) {
            if (!Looped)
                break;
            frame = 0;
        }
        const char* at = Frames.constData() + frame * PlayerFrameBytes;
        for (int channel = 0; channel < ChannelsPerFrame; ++channel)
            FadingOut.append(
                qint16(std::lround(qFromLittleEndian<qint16>(at + 2 * channel) * FadeGain(faded))));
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
    const qint64 bytes = maxSize - maxSize % PlayerFrameBytes;
    qint64 wanted = bytes;
    char* out = data;
    while (wanted > 0 && Position < Frames.size()) {
        const qint64 part = std::min<qint64>(wanted, Frames.size() - Position);
        std::memcpy(out, Frames.constData() + Position, static_cast<size_t>(part));
        out += part;
        wanted -= part;
        Position += part;
        if (Position == Frames.size()) {
            if (Looped)
                Position = 0;
            else
                Ended.wakeAll();
        }
    }
    std::memset(out, 0, static_cast<size_t>(wanted));
    MixFadingOut(data, bytes);
    return bytes;
}
