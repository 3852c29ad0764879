#include "CueSource.h"
#include "CueWave.h"

#include <algorithm>
#include <cstring>
#include <limits>

RCueSource::RCueSource() {
    // Unbuffered: QIODevice's own buffer would hold on to the sound a new cue replaces.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void RCueSource::Start(const QByteArray& frames, bool looped) {
    QMutexLocker locked(&Lock);
    Frames = frames;
    Position = 0;
    Looped = looped && !frames.isEmpty();
    if (Frames.isEmpty())
        Ended.wakeAll();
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
    return std::numeric_limits<int>::max();
}

qint64 RCueSource::readData(char* data, qint64 maxSize) {
    QMutexLocker locked(&Lock);
    // Whole frames only, so that left and right never swap.
    qint64 wanted = maxSize - maxSize % PlayerFrameBytes;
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
    return maxSize - maxSize % PlayerFrameBytes;
}
