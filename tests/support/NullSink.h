// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

// A private PulseAudio daemon with one null sink, whose monitor the tests record: what
// this process and the processes it starts play arrives there. It goes when it is
// destroyed.
class RNullSink {
public:
    RNullSink();
    ~RNullSink();
    bool Running() const { return Started; }

    void StartRecording();
    // The samples recorded since StartRecording: 16-bit mono at 44100 a second.
    QList<qint16> StopRecording();

private:
    QTemporaryDir Runtime;
    QProcess Recorder;
    bool Started = false;

    int Pactl(const QStringList& arguments);
};

constexpr int RecordRate = 44100;

// The loudness of each window of the given length, as RMS in dB below full scale.
QList<double> LevelsPerWindow(const QList<qint16>& samples, int windowMilliseconds);
// The first and last window louder than threshold, or -1 for none.
std::pair<int, int> LoudSpan(const QList<double>& levels, double threshold);
