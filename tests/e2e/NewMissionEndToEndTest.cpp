// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the real game on an X server, presses "New Mission" as a player would, and
// reads the screen back. The screen is a pixel larger than the design, so the window shows
// at the design's places.
#include "ScreenPixels.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

void Click(int x, int y) {
    QProcess::execute(QStringLiteral("xdotool"),
                      {"mousemove", QString::number(x), QString::number(y), "click", "1"});
}

} // namespace

class NewMissionEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void NewMissionFillsTheScreens() {
        // A data folder of its own: no saved mission of an earlier run comes back.
        QTemporaryDir data;
        QProcess game;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        game.setProcessEnvironment(environment);
        game.start(QStringLiteral(QUORVEX_GAME), {});
        QVERIFY(game.waitForStarted());
        // The alert screen's blue frame at the top shows that the window is up.
        QTRY_VERIFY_WITH_TIMEOUT(GrabScreen().pixel(300, 2) == qRgb(0, 0, 255), 20000);

        const QImage before = GrabScreen();
        const QRect messageText(296 + 11 + 5, 451 + 11 + 5, 392, 200);
        const QRect statusText(721 + 5, 36 + 5, 280, 300);
        const QRect sectorView(297, 26, 424, 424);
        // Before a mission only the career summary is up, on the message screen.
        QVERIFY(LitPixels(before, messageText) > 100);
        QCOMPARE(LitPixels(before, statusText), 0);

        Click(401, 83); // "New Mission"
        QTRY_VERIFY_WITH_TIMEOUT(LitPixels(GrabScreen(), statusText) > 500, 10000);
        QTest::qWait(500);
        const QImage after = GrabScreen();
        after.save(QStringLiteral("new-mission.png"));
        // The orders on the message screen, the status beside the sector view, and a
        // quadrant drawn in it: at least the ship and a star.
        QVERIFY(LitPixels(after, messageText.adjusted(0, 0, 0, -190)) > 100);
        QVERIFY(after.copy(messageText) != before.copy(messageText));
        QVERIFY(LitPixels(after, statusText) > 500);
        QVERIFY(LitPixels(after, sectorView) > 300);

        game.kill();
        game.waitForFinished();
    }
};

QTEST_MAIN(NewMissionEndToEndTest)
#include "NewMissionEndToEndTest.moc"
