// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Closes the real game as a desktop's close button does, before and during a mission:
// the program ends by itself, with exit status 0 and no report from a sanitizer. The test
// runs on a screen that holds the window and on one where the window shrinks to fit.
#include "DesktopClose.h"
#include "GameWindow.h"
#include "ScreenPixels.h"

#include <QProcess>
#include <QTest>

class CloseEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void TheCloseButtonEndsTheGameCleanly_data() {
        QTest::addColumn<bool>("mission");
        QTest::newRow("before a mission") << false;
        QTest::newRow("during a mission") << true;
    }
    void TheCloseButtonEndsTheGameCleanly() {
        QFETCH(bool, mission);
        QTemporaryDir home;
        QProcess game;
        StartGameAtHome(game, home, {});
        QVERIFY(game.waitForStarted());
        const xcb_window_t window = GameWindow(game.processId()).toUInt();
        QVERIFY(window != 0);
        // The career summary on the message screen shows that the window has painted.
        const QRect screen = GrabScreen().rect();
        QTRY_VERIFY_WITH_TIMEOUT(LitPixels(GrabScreen(), screen) > 100, 20000);
        if (mission) {
            const QImage before = GrabScreen();
            QCOMPARE(QProcess::execute(
                         QStringLiteral("xdotool"),
                         {"windowfocus", "--sync", QString::number(window), "key", "ctrl+n"}),
                     0);
            QTRY_VERIFY_WITH_TIMEOUT(GrabScreen() != before, 10000);
        }

        QVERIFY(CloseAsTheDesktopDoes(window));
        QVERIFY(game.waitForFinished(20000));
        const QString errors = QString::fromLocal8Bit(game.readAllStandardError());
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QVERIFY2(game.exitCode() == 0, qPrintable(errors));
        QVERIFY2(!errors.contains(QStringLiteral("Sanitizer")) &&
                     !errors.contains(QStringLiteral("runtime error")),
                 qPrintable(errors));
    }
};

QTEST_MAIN(CloseEndToEndTest)
#include "CloseEndToEndTest.moc"
