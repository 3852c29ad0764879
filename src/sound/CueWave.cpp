#include "CueWave.h"

#include <QtEndian>

#include <cstring>

namespace {

struct WaveFormat {
    int Channels = 0;
    int Rate = 0;
    int Bits = 0;
};

quint16 U16(const char* at) {
    return qFromLittleEndian<quint16>(at);
}

quint32 U32(const char* at) {
    return qFromLittleEndian<quint32>(at);
}

qint16 Sample(const char* at, int bits) {
    if (bits == 8)
        return static_cast<qint16>((static_cast<unsigned char>(*at) - 128) * 256);
    return static_cast<qint16>(U16(at));
}

QByteArray ToPlayerFrames(const char* data, qsizetype size, const WaveFormat& format) {
    const int sampleBytes = format.Bits / 8;
    const qsizetype frames = size / (sampleBytes * format.Channels);
    QByteArray out(frames * PlayerFrameBytes, Qt::Uninitialized);
    auto* samples = reinterpret_cast<qint16*>(out.data());
    for (qsizetype i = 0; i < frames; ++i) {
        const char* frame = data + i * sampleBytes * format.Channels;
        const qint16 left = Sample(frame, format.Bits);
        const qint16 right = format.Channels == 2 ? Sample(frame + sampleBytes, format.Bits) : left;
        samples[2 * i] = qToLittleEndian(left);
        samples[2 * i + 1] = qToLittleEndian(right);
    }
    return out;
}

} // namespace

QByteArray DecodeWave(const QByteArray& wave) {
    if (wave.size() < 12 || std::memcmp(wave.constData(), "RIFF", 4) != 0 ||
        std::memcmp(wave.constData() + 8, "WAVE", 4) != 0)
        return {};
    WaveFormat format;
    qsizetype at = 12;
    while (at + 8 <= wave.size()) {
        const char* chunk = wave.constData() + at;
        const qsizetype size = U32(chunk + 4);
        const qsizetype body = at + 8;
        if (size > wave.size() - body)
            return {};
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            if (U16(chunk + 8) != 1) // PCM only
                return {};
            format = {U16(chunk + 10), static_cast<int>(U32(chunk + 12)), U16(chunk + 22)};
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            const bool playable = (format.Channels == 1 || format.Channels == 2) &&
                                  format.Rate == PlayerRate &&
                                  (format.Bits == 8 || format.Bits == 16);
            return playable ? ToPlayerFrames(chunk + 8, size, format) : QByteArray();
        }
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    return {};
}
