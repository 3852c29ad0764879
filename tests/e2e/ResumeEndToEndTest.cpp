// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Closes the real game during a mission as a desktop's close button does and starts it
// again: the screens and the sector view show what they showed, and the next command
// gives what it gives in a mission played without the break.
#include "DesktopClose.h"
#include "GameWindow.h"
#include "ScreenPixels.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The message screen's text, the status beside the sector view, and the sector view, in
// the window at scale 1.
const QList<QRect> Shown = {QRect(296 + 11 + 5, 451 + 11 + 5, 392, 200),
                            QRect(721 + 5, 36 + 5, 280, 300), QRect(297, 26, 424, 424)};

QList<QImage> ShownParts(const QImage& screen) {
    QList<QImage> parts;
    for (const QRect& area : Shown)
        parts.append(screen.copy(area));
    return parts;
}

// The screen once it has stopped changing: the panels slide and the scans print.
QImage Settled() {
    QImage last = GrabScreen();
    QElapsedTimer unchanged;
    unchanged.start();
    QElapsedTimer all;
    all.start();
    while (unchanged.elapsed() < 700) {
        if (all.elapsed() > 15000)
            qFatal("the screen keeps changing");
        QTest::qWait(100);
        const QImage now = GrabScreen();
        if (now != last) {
            last = now;
            unchanged.restart();
        }
    }
    return last;
}

bool Keys(const QString& window, const QStringList& keys) {
    return QProcess::execute(QStringLiteral("xdotool"),
                             QStringList{"windowfocus", "--sync", window, "key"} + keys) == 0;
}

class RGame {
public:
    RGame(const QTemporaryDir& home, const QString& seed) {
        StartGameAtHome(Process, home, {"--seed", seed});
        Window = GameWindow(Process.processId());
    }
    ~RGame() {
        // What the game said of itself tells whether it ended or crashed before a failure.
        if (QTest::currentTestFailed())
            qWarning("the game (%s) said: %s",
                     Process.state() == QProcess::NotRunning ? "ended" : "running",
                     Process.readAllStandardError().constData());
        if (Process.state() != QProcess::NotRunning) {
            Process.kill();
            Process.waitForFinished();
        }
    }
    QProcess Process;
    QString Window;

    bool Close() { return CloseGameAsTheDesktopDoes(Process, Window.toUInt()).isEmpty(); }
};

// One command: shields set to what the panel offers.
bool ShieldCommand(const QString& window) {
    if (!Keys(window, {"alt+s"}))
        return false;
    // The panel slides open; its box's cursor blinks, so the screen never settles.
    QTest::qWait(1500);
    return Keys(window, {"Return"});
}

} // namespace

class ResumeEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void AClosedMissionComesBack() {
        QTemporaryDir unbrokenHome;
        RGame unbroken(unbrokenHome, QStringLiteral("167"));
        QVERIFY(!unbroken.Window.isEmpty());
        Settled();
        QVERIFY(Keys(unbroken.Window, {"ctrl+n"}));
        const QList<QImage> mission = ShownParts(Settled());
        QVERIFY(ShieldCommand(unbroken.Window));
        const QList<QImage> afterCommand = ShownParts(Settled());
        QVERIFY(afterCommand != mission);
        QVERIFY(unbroken.Close());

        QTemporaryDir home;
        {
            RGame first(home, QStringLiteral("167"));
            Settled();
            QVERIFY(Keys(first.Window, {"ctrl+n"}));
            QCOMPARE(ShownParts(Settled()), mission);
            QVERIFY(first.Close());
        }
        QVERIFY(QFile::exists(home.filePath(".local/share/Quorvex/mission.sav")));
        // Another seed: only the save carries the mission on.
        RGame second(home, QStringLiteral("5"));
        QVERIFY(!second.Window.isEmpty());
        QCOMPARE(ShownParts(Settled()), mission);
        QVERIFY(ShieldCommand(second.Window));
        QCOMPARE(ShownParts(Settled()), afterCommand);
        QVERIFY(second.Close());
    }
};

QTEST_MAIN(ResumeEndToEndTest)
#include "ResumeEndToEndTest.moc"
