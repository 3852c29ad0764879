// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NullSink.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QtEndian>

#include <cmath>

namespace {
const QString SinkName = QStringLiteral("quorvex_test");
} // namespace

RNullSink::RNullSink() {
    if (!Runtime.isValid())
        return;
    // The daemon and every client find each other through this folder.
    qputenv("XDG_RUNTIME_DIR", Runtime.path().toUtf8());
    qputenv("PULSE_SERVER", ("unix:" + Runtime.path() + "/pulse/native").toUtf8());
    const int status = QProcess::execute(
        QStringLiteral("pulseaudio"),
        {"--daemonize=yes", "--exit-idle-time=-1", "--system=false", "-n",
         "--load=module-native-protocol-unix", "--load=module-null-sink sink_name=" + SinkName,
         "--log-target=stderr", "--log-level=error"});
    Started = status == 0 && Pactl({"set-default-sink", SinkName}) == 0;
}

RNullSink::~RNullSink() {
    if (Recorder.state() != QProcess::NotRunning)
        StopRecording();
    if (!Started)
        return;
    Pactl({"exit"});
    // The daemon leaves its folder as it goes; the folder goes after it.
    const QString pidFile = Runtime.filePath(QStringLiteral("pulse/pid"));
    const QDeadlineTimer deadline(3000);
    while (QFile::exists(pidFile) && !deadline.hasExpired())
        QThread::msleep(10);
}

int RNullSink::Pactl(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("pactl"), arguments);
}

void RNullSink::StartRecording() {
    Recorder.start(QStringLiteral("parec"),
                   {"-d", SinkName + ".monitor", "--raw", "--format=s16le", "--channels=1",
                    "--rate=" + QString::number(RecordRate), "--latency-msec=10"});
    Recorder.waitForStarted();
    // Recording has begun once the first bytes arrive.
    Recorder.waitForReadyRead(2000);
}

QList<qint16> RNullSink::StopRecording() {
    QByteArray bytes = Recorder.readAllStandardOutput();
    Recorder.terminate();
    Recorder.waitForFinished(2000);
    bytes += Recorder.readAllStandardOutput();
    QList<qint16> samples;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        samples.append(qFromLittleEndian<qint16>(bytes.constData() + i));
    return samples;
}

QList<double> LevelsPerWindow(const QList<qint16>& samples, int windowMilliseconds) {
    const qsizetype window = RecordRate * windowMilliseconds / 1000;
    QList<double> levels;
    for (qsizetype start = 0; start + window <= samples.size(); start += window) {
        double sum = 0;
        for (qsizetype i = start; i < start + window; ++i)
            sum += double(samples[i]) * samples[i];
        const double rms = std::sqrt(sum / window) / 32768;
        levels.append(rms > 0 ? 20 * std::log10(rms) : -200);
    }
    return levels;
}

std::pair<int, int> LoudSpan(const QList<double>& levels, double threshold) {
    int first = -1;
    int last = -1;
    for (int i = 0; i < levels.size(); ++i)
        if (levels[i] > threshold) {
            if (first < 0)
                first = i;
            last = i;
        }
    return {first, last};
}
