// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NullSink.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QtEndian>

#include <cmath>

namespace {
// Runs a private sound server for the tests and turns what is played into it into numbers. The
// constructor points the process's environment at a temporary folder, starts the chosen server
// there and loads a null sink as the default output. Between StartRecording and StopRecording,
// parec reads that sink's monitor; LevelsPerWindow then reduces the samples to loudness, and
// LoudSpan finds where it exceeds a threshold. The destructor ends a running recording before it
// stops the server.
const QString SinkName = QStringLiteral("quorvex_test");

// Runs check every 20 ms until it holds, for at most timeout milliseconds.
template <typename Check> bool WaitUntil(Check check, int timeoutMilliseconds) {
    const QDeadlineTimer deadline(timeoutMilliseconds);
    // The check runs before the deadline is looked at, so it is tried at least once. A check that
    // blocks, as Pactl can for 5 seconds, may overrun the timeout.
    while (!check()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}
} // namespace

RSoundServer SoundServerOfThisRun() {
    return qgetenv("QUORVEX_SOUND_SERVER") == "pipewire" ? RSoundServer::PipeWire
                                                         : RSoundServer::PulseAudio;
}

const char* SoundServerName(RSoundServer server) {
    return server == RSoundServer::PipeWire ? "PipeWire" : "PulseAudio";
}

RNullSink::RNullSink(RSoundServer server) {
    if (!Runtime.isValid())
        return;
    // The server and every client find each other through this folder.
    qputenv("XDG_RUNTIME_DIR", Runtime.path().toUtf8());
    qputenv("PULSE_SERVER", ("unix:" + Runtime.path() + "/pulse/native").toUtf8());
    const bool serving = server == RSoundServer::PipeWire ? StartPipeWire() : StartPulseAudio();
    Started = serving && AddTheSink();
}

// parec is a client of the server, so it stops first. Runtime is the first member and is destroyed
// last, so its folder outlives the server.
RNullSink::~RNullSink() {
    if (Recorder.state() != QProcess::NotRunning)
        StopRecording();
    StopTheServer();
}

bool RNullSink::StartPulseAudio() {
    // With --daemonize the command returns once the daemon is up, so exit code 0 means it serves.
    // -n skips the default script, and an idle time of -1 keeps the daemon alive without clients.
    PulseAudioDaemon =
        QProcess::execute(QStringLiteral("pulseaudio"),
                          {"--daemonize=yes", "--exit-idle-time=-1", "--system=false", "-n",
                           "--load=module-native-protocol-unix", "--log-target=stderr",
                           "--log-level=error"}) == 0;
    return PulseAudioDaemon;
}

// As a desktop session starts it: the server, its session manager, then its PulseAudio
// front, all on a session bus of their own.
bool RNullSink::StartPipeWire() {
    const QString bus = Runtime.filePath(QStringLiteral("bus"));
    StartPipeWireProcess(QStringLiteral("dbus-daemon"),
                         {"--session", "--nofork", "--nopidfile", "--address=unix:path=" + bus});
    // The later processes are given this bus address, so its socket must exist before they start.
    if (!WaitUntil([&] { return QFile::exists(bus); }, 5000))
        return false;
    StartPipeWireProcess(QStringLiteral("pipewire"), {});
    const QString serverSocket = Runtime.filePath(QStringLiteral("pipewire-0"));
    if (!WaitUntil([&] { return QFile::exists(serverSocket); }, 5000))
        return false;
    StartPipeWireProcess(QStringLiteral("wireplumber"), {});
    StartPipeWireProcess(QStringLiteral("pipewire-pulse"), {});
    return WaitUntil([this] { return Pactl({"info"}) == 0; }, 10000);
}

// Does not wait for the program to start: if pipewire cannot run, for example, the wait for its
// socket runs out. Processes kept in PipeWire are stopped by StopTheServer even when a later step
// fails.
void RNullSink::StartPipeWireProcess(const QString& program, const QStringList& arguments) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       "unix:path=" + Runtime.filePath(QStringLiteral("bus")));
    process->setProcessEnvironment(environment);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, arguments);
    PipeWire.push_back(std::move(process));
}

bool RNullSink::AddTheSink() {
    if (Pactl({"load-module", "module-null-sink", "sink_name=" + SinkName}) != 0)
        return false;
    // PipeWire's session manager takes the new sink as the default only once it knows it.
    return WaitUntil([this] { return Pactl({"set-default-sink", SinkName}) == 0; }, 5000);
}

void RNullSink::StopTheServer() {
    if (PulseAudioDaemon) {
        Pactl({"exit"});
        // The daemon leaves its folder as it goes; the folder goes after it.
        const QString pidFile = Runtime.filePath(QStringLiteral("pulse/pid"));
        WaitUntil([&] { return !QFile::exists(pidFile); }, 3000);
    }
    // Goes from the last started to the first, so the session bus outlives the processes that use
    // it.
    for (auto process = PipeWire.rbegin(); process != PipeWire.rend(); ++process) {
        (*process)->terminate();
        if (!(*process)->waitForFinished(3000))
            (*process)->kill();
        (*process)->waitForFinished(1000);
    }
}

// Gives pactl's own exit code, or -1 when it cannot start, crashes or takes over 5 seconds;
// callers test only for 0.
int RNullSink::Pactl(const QStringList& arguments) {
    QProcess pactl;
    pactl.setStandardOutputFile(QProcess::nullDevice());
    pactl.setStandardErrorFile(QProcess::nullDevice());
    pactl.start(QStringLiteral("pactl"), arguments);
    if (!pactl.waitForFinished(5000) || pactl.exitStatus() != QProcess::NormalExit)
        return -1;
    return pactl.exitCode();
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
    // Reads what has arrived, then after the exit what came meanwhile, so the bytes stay in order.
    // An odd last byte is dropped below: 5 bytes give 2 samples.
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
    // 20 ms make 44100 x 20 / 1000 = 882 samples, and 2000 samples give two levels, the last 236
    // being left out. The length must be at least 1 ms, or the loop would not advance.
    const qsizetype window = RecordRate * windowMilliseconds / 1000;
    QList<double> levels;
    for (qsizetype start = 0; start + window <= samples.size(); start += window) {
        double sum = 0;
        for (qsizetype i = start; i < start + window; ++i)
            sum += double(samples[i]) * samples[i];
        const double rms = std::sqrt(sum / window) / 32768;
        // A steady 16384 is half of full scale, about -6 dB. Pure silence has no logarithm and
        // gets -200.
        levels.append(rms > 0 ? 20 * std::log10(rms) : -200);
    }
    return levels;
}

std::pair<int, int> LoudSpan(const QList<double>& levels, double threshold) {
    int first = -1;
    int last = -1;
    // Quiet windows inside the span do not split it: levels -90, -30, -90, -20 with threshold -40
    // give 1 and 3. A level equal to the threshold is not loud.
    for (int i = 0; i < levels.size(); ++i)
        if (levels[i] > threshold) {
            if (first < 0)
                first = i;
            last = i;
        }
    return {first, last};
}
