// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CueWave.h"

#include <QtEndian>

#include <cstdint>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Finds the samples of a wave file by walking its chunks, and converts them to the player's form
// only when frames are asked for. Read gives a view into the caller's bytes, which Frame and
// ToPlayerFrames index without checking bounds, so callers must stay within FrameCount.
// ReadFromProgramImage marks the view, and only then does ReleaseFramesBefore give pages back.
quint16 U16(const char* at) {
    return qFromLittleEndian<quint16>(at);
}

quint32 U32(const char* at) {
    return qFromLittleEndian<quint32>(at);
}

// Eight-bit samples are unsigned around 128, sixteen-bit ones signed: 0 becomes -32768, 128
// becomes 0 and 255 becomes 32512.
qint16 Sample(const char* at, int bytes) {
    if (bytes == 1)
        return static_cast<qint16>((static_cast<unsigned char>(*at) - 128) * 256);
    return static_cast<qint16>(U16(at));
}

} // namespace

RCueWave RCueWave::Read(QByteArrayView wave) {
    if (wave.size() < 12 || std::memcmp(wave.data(), "RIFF", 4) != 0 ||
        std::memcmp(wave.data() + 8, "WAVE", 4) != 0)
        return {};
    int channels = 0;
    int rate = 0;
    int bits = 0;
    qsizetype at = 12;
    while (at + 8 <= wave.size()) {
        const char* chunk = wave.data() + at;
        const qsizetype size = U32(chunk + 4);
        const qsizetype body = at + 8;
        // A chunk claiming more bytes than remain voids the whole file, rather than being cut
        // short.
        if (size > wave.size() - body)
            return {};
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            if (U16(chunk + 8) != 1) // PCM only
                return {};
            channels = U16(chunk + 10);
            rate = static_cast<int>(U32(chunk + 12));
            bits = U16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A data chunk ahead of the format chunk finds channels still 0 and is refused here,
            // which also keeps the divisor below from being zero.
            if ((channels != 1 && channels != 2) || rate != PlayerRate || (bits != 8 && bits != 16))
                return {};
            RCueWave sound;
            sound.Samples = chunk + 8;
            sound.Channels = channels;
            sound.SampleBytes = bits / 8;
            // The division drops an incomplete last frame: 10 bytes of 16-bit stereo give 2
            // frames.
            sound.Frames = size / (sound.SampleBytes * channels);
            return sound;
        }
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    return {};
}

RCueWave RCueWave::ReadFromProgramImage(QByteArrayView wave) {
    RCueWave sound = Read(wave);
    sound.InProgramImage = true;
    return sound;
}

void RCueWave::ReleaseFramesBefore(qsizetype end) const {
    if (!InProgramImage)
        return;
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(Samples);
    // The start is rounded up and the end down, so pages shared with other bytes or unplayed
    // frames stay: with 4096-byte pages, samples from 5000 to 13000 release 8192 to 12288.
    const std::uintptr_t from = (begin + page - 1) / page * page;
    const std::uintptr_t to = (begin + end * SampleBytes * Channels) / page * page;
    // The pages are never written, so the system reads them back as they were; should it
    // refuse to drop them, they stay where they are.
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

RPlayerFrame RCueWave::Frame(qsizetype frame) const {
    const char* at = Samples + frame * SampleBytes * Channels;
    const qint16 left = Sample(at, SampleBytes);
    return {left, Channels == 2 ? Sample(at + SampleBytes, SampleBytes) : left};
}

void RCueWave::ToPlayerFrames(qsizetype first, qsizetype count, char* out) const {
    for (qsizetype frame = first; frame < first + count; ++frame, out += PlayerFrameBytes) {
        const RPlayerFrame sound = Frame(frame);
        qToLittleEndian(sound.Left, out);
        qToLittleEndian(sound.Right, out + 2);
    }
}
