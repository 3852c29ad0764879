// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times a cue from the call that plays it to its first audible sample at the monitor of a
// null sink, on a private PulseAudio daemon, or PipeWire with QUORVEX_SOUND_SERVER=pipewire.
// Each recorded chunk is stamped when it arrives, so a sample's time is its chunk's arrival
// less the samples after it: an upper bound, since the recording's own delay counts too.
// The floor is the chunk period.
//
//   cue_latency_bench [--busy]
//
// --busy times it with a busy loop on every core but one.
#include "BusyMachine.h"
#include "CuePlayer.h"
#include "Median.h"
#include "NullSink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int Quiet = 328; // -40 dB of full scale

struct Chunk {
    qint64 ArrivedNs;
    qint64 EndSample; // samples recorded up to the end of this chunk
};

// Milliseconds from Play to the cue's first audible sample, or NaN if it never came.
double TimeOneCue(RCuePlayer& player, qint64 listenMilliseconds) {
    QProcess recorder;
    recorder.start(QStringLiteral("parec"),
                   {"-d", "quorvex_test.monitor", "--raw", "--format=s16le", "--channels=1",
                    "--rate=44100", "--latency-msec=5"});
    QElapsedTimer clock;
    clock.start();
    QByteArray recorded;
    std::vector<Chunk> chunks;
    const auto readFor = [&](qint64 milliseconds) {
        const qint64 until = clock.elapsed() + milliseconds;
        while (clock.elapsed() < until) {
            if (!recorder.waitForReadyRead(5))
                continue;
            recorded += recorder.readAllStandardOutput();
            chunks.push_back({clock.nsecsElapsed(), recorded.size() / 2});
        }
    };
    readFor(300);
    const qint64 startSample = recorded.size() / 2;
    const qint64 played = clock.nsecsElapsed();
    player.Play(Cues::Acknowledge);
    readFor(listenMilliseconds);
    recorder.kill();
    recorder.waitForFinished();

    const auto* samples = reinterpret_cast<const qint16*>(recorded.constData());
    for (qint64 i = startSample; i < recorded.size() / 2; ++i) {
        if (std::abs(samples[i]) < Quiet)
            continue;
        for (const Chunk& chunk : chunks)
            if (chunk.EndSample > i) {
                const double heardNs = chunk.ArrivedNs - (chunk.EndSample - i) * 1e9 / 44100;
                return (heardNs - played) / 1e6;
            }
    }
    return NAN;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const RSoundServer server = SoundServerOfThisRun();
    RNullSink sink(server);
    if (!sink.Running()) {
        std::fprintf(stderr, "cannot start %s with a null sink\n", SoundServerName(server));
        return 1;
    }
    const bool busy = argc > 1 && std::strcmp(argv[1], "--busy") == 0;
    const auto machine = busy ? std::make_unique<RBusyMachine>() : nullptr;
    // As in the game: the stream opens at start-up, well before the first cue.
    RCuePlayer player;
    player.Prepare();
    QThread::msleep(2500);
    const double first = TimeOneCue(player, 2000);
    std::vector<double> later;
    for (int round = 0; round < 15; ++round)
        later.push_back(TimeOneCue(player, 400));
    std::printf("cue to first audible sample under %s%s: first cue %.1f ms, then median %.1f ms "
                "(aim: 30 ms)\n",
                SoundServerName(server), busy ? " on a busy machine" : "", first, Median(later));
    return 0;
}
