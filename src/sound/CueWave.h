// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// The one form the cue player plays: 16-bit signed stereo at 44100 frames a second. Every
// cue is turned into it as it is read, so one audio stream serves them all.
constexpr int PlayerRate = 44100;
constexpr int PlayerFrameBytes = 4;

// The sound of a PCM wave file, read where the file's bytes lie: nothing is copied or
// decoded ahead, so a cue takes no memory of its own, however long it plays.
struct RPlayerFrame {
    qint16 Left = 0;
    qint16 Right = 0;
};

class RCueWave {
public:
    // The sound of the wave file in wave (8 or 16 bits, mono or stereo, 44100 Hz), valid
    // while those bytes are; empty for anything else.
    static RCueWave Read(QByteArrayView wave);
    // The same for a wave in the program's own read-only image (an uncompressed resource),
    // whose pages the system can always read again from the program file.
    static RCueWave ReadFromProgramImage(QByteArrayView wave);

    qsizetype FrameCount() const { return Frames; }
    // One frame in the player's form.
    RPlayerFrame Frame(qsizetype frame) const;
    // count frames from first on, in the player's form, into out.
    void ToPlayerFrames(qsizetype first, qsizetype count, char* out) const;
    // Lets the system take back the memory of the frames before end, once played, where the
    // sound lies in the program's image: every page wholly before it, read again from the
    // program file if they play again. The music alone would otherwise stay in memory
    // whole, some 7 MB, once it has played.
    void ReleaseFramesBefore(qsizetype end) const;

private:
    const char* Samples = nullptr;
    qsizetype Frames = 0;
    int Channels = 0;
    int SampleBytes = 0;
    bool InProgramImage = false;
};
