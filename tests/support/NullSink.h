// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// The sound servers players have: a PulseAudio daemon, or PipeWire with its PulseAudio
// front (pipewire-pulse) and session manager (WirePlumber), as current desktops run it.
enum class RSoundServer { PulseAudio, PipeWire };

// The server a test records from: PipeWire when QUORVEX_SOUND_SERVER is "pipewire",
// PulseAudio otherwise, so that ctest can run one test under each.
RSoundServer SoundServerOfThisRun();
const char* SoundServerName(RSoundServer server);

// A private sound server with one null sink, the default output, whose monitor the tests
// record: what this process and the processes it starts play arrives there. It goes when
// it is destroyed.
class RNullSink {
public:
    explicit RNullSink(RSoundServer server = SoundServerOfThisRun());
    ~RNullSink();
    RNullSink(const RNullSink&) = delete;
    RNullSink& operator=(const RNullSink&) = delete;

    bool Running() const { return Started; }

    void StartRecording();
    // The samples recorded since StartRecording: 16-bit mono at 44100 a second.
    QList<qint16> StopRecording();

private:
    QTemporaryDir Runtime;
    // A PipeWire server's processes, in the order they started: the session bus first.
    std::vector<std::unique_ptr<QProcess>> PipeWire;
    QProcess Recorder;
    bool PulseAudioDaemon = false;
    bool Started = false;

    bool StartPulseAudio();
    bool StartPipeWire();
    void StartPipeWireProcess(const QString& program, const QStringList& arguments);
    bool AddTheSink();
    void StopTheServer();
    int Pactl(const QStringList& arguments);
};

constexpr int RecordRate = 44100;

// The loudness of each window of the given length, as RMS in dB below full scale.
QList<double> LevelsPerWindow(const QList<qint16>& samples, int windowMilliseconds);
// The first and last window louder than threshold, or -1 for none.
std::pair<int, int> LoudSpan(const QList<double>& levels, double threshold);
