// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the start of the game, from launching the process to its first painted main
// window, beside the same for two minimal Qt window programs, and prints the ratios: one
// window is empty, the other shows one line of text and so pays the font set-up too.
// Then it weighs the game: the peak memory (VmHWM) of the game and of its sound server,
// once every cue and both of the server's loops have played on a PulseAudio null sink,
// beside the peak of the window with a line of text.
#include "Application.h"
#include "DesktopSound.h"
#include "Median.h"
#include "NullSink.h"
#include "SoundCues.h"
#include "TForm1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Ends the program as soon as its window has been painted once.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            std::puts("painted");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

// The peak memory of a process in KiB, from its status; 0 if it cannot be read.
long PeakKib(const QString& process) {
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

void Pause(int milliseconds) {
    QEventLoop waiting;
    QTimer::singleShot(milliseconds, &waiting, &QEventLoop::quit);
    waiting.exec();
}

// The game after its start-up: every cue of its own, the music last and longest, and both
// loops of its server; prints the peak memory of both processes.
void WeighGame(TForm1& form, RGameSound& sound) {
    Pause(1500);
    const bool linked = sound.OpenLink(form.SoundServerProcess);
    for (const int state : {SoundStates::ShipHum, SoundStates::RedAlert}) {
        sound.Poke(state);
        Pause(800);
    }
    sound.Poke(SoundStates::Silence);
    for (int cue = Cues::TorpedoLaunch; cue <= Cues::RatingMusic; ++cue) {
        sound.Cues().Play(cue);
        Pause(cue == Cues::RatingMusic ? 3000 : 300);
    }
    const long server = linked ? PeakKib(QString::number(form.SoundServerProcess)) : 0;
    std::printf("peak %ld %ld\n", PeakKib(QStringLiteral("self")), server);
    std::fflush(stdout);
    sound.CloseLink();
}

int RunChild(const QString& kind, int argc, char** argv) {
    QApplication application(argc, argv);
    FirstPaint firstPaint;
    if (kind == QStringLiteral("game-peak")) {
        SetUpApplication(application);
        RSeededRandom random(1);
        RDesktopSound sound(QStringLiteral(QUORVEX_GAME));
        TForm1 form(random, sound);
        form.show();
        WeighGame(form, sound);
        return 0;
    }
    if (kind == QStringLiteral("game")) {
        SetUpApplication(application);
        RSeededRandom random(RSeededRandom::ClockGalaxy());
        // The game's own sound: what it readies must not delay the first paint.
        RDesktopSound sound(QStringLiteral(QUORVEX_GAME));
        TForm1 form(random, sound);
        form.installEventFilter(&firstPaint);
        form.show();
        return application.exec();
    }
    QWidget window;
    window.resize(1018, 740);
    // The window weighed is the one timed: it shows its line of text.
    if (kind == QStringLiteral("text") || kind == QStringLiteral("text-peak")) {
        auto* line = new QLabel(QStringLiteral("YOUR ORDERS ARE AS FOLLOWS:"), &window);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        line->setFont(font);
    }
    window.show();
    if (kind == QStringLiteral("text-peak")) {
        Pause(500);
        std::printf("peak %ld\n", PeakKib(QStringLiteral("self")));
        return 0;
    }
    window.installEventFilter(&firstPaint);
    return application.exec();
}

// Milliseconds from launching a child to its word that it has painted.
double TimeStart(const QString& program, const QString& kind) {
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(program, {QStringLiteral("--child"), kind});
    while (!child.readAllStandardOutput().contains("painted"))
        child.waitForReadyRead(10000);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    child.waitForFinished();
    return elapsed;
}

// The peaks in KiB that a child prints: its own, then any other process's it weighed.
std::vector<long> Peaks(const QString& program, const QString& kind) {
    QProcess child;
    child.start(program, {QStringLiteral("--child"), kind});
    child.waitForFinished(60000);
    std::vector<long> peaks;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
        if (line.startsWith("peak "))
            for (const QByteArray& number : line.mid(5).split(' '))
                peaks.push_back(number.toLong());
    return peaks;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return RunChild(QString::fromLatin1(argv[2]), 1, argv);

    QCoreApplication application(argc, argv);
    const QString program = QCoreApplication::applicationFilePath();
    std::vector<double> games, minimals, texts;
    for (int round = 0; round < 31; ++round) {
        games.push_back(TimeStart(program, QStringLiteral("game")));
        minimals.push_back(TimeStart(program, QStringLiteral("minimal")));
        texts.push_back(TimeStart(program, QStringLiteral("text")));
    }
    const double game = Median(games);
    const double minimal = Median(minimals);
    const double text = Median(texts);
    std::printf("start to first paint: game %.1f ms, minimal window %.1f ms (ratio %.2f), "
                "window with a line of text %.1f ms (ratio %.2f; aim: at most 1.2)\n",
                game, minimal, game / minimal, text, game / text);

    // Both processes stream their cues to a sound device, as on a desktop.
    const RNullSink sink;
    if (!sink.Running()) {
        std::fprintf(stderr, "cannot start a sound server with a null sink\n");
        return 1;
    }
    std::vector<double> gamePeaks, serverPeaks, textPeaks;
    for (int round = 0; round < 7; ++round) {
        const std::vector<long> weighed = Peaks(program, QStringLiteral("game-peak"));
        const std::vector<long> window = Peaks(program, QStringLiteral("text-peak"));
        if (weighed.size() != 2 || window.size() != 1 || weighed[1] == 0) {
            std::fprintf(stderr, "a child did not weigh itself or its sound server\n");
            return 1;
        }
        gamePeaks.push_back(double(weighed[0]));
        serverPeaks.push_back(double(weighed[1]));
        textPeaks.push_back(double(window[0]));
    }
    const double gamePeak = Median(gamePeaks) / 1024;
    const double serverPeak = Median(serverPeaks) / 1024;
    const double textPeak = Median(textPeaks) / 1024;
    std::printf("peak memory (VmHWM): game %.1f MiB (ratio %.2f; aim: at most 1.3), sound server "
                "%.1f MiB (ratio %.2f), window with a line of text %.1f MiB\n",
                gamePeak, gamePeak / textPeak, serverPeak, serverPeak / textPeak, textPeak);
    return 0;
}
