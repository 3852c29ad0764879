// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the real game on screens of many sizes: the whole window shows, as large as the
// screen allows in the design's proportions; a mission starts and a command runs by keys
// and by clicks where the controls show; the window closes as a desktop closes it.
#include "DesktopClose.h"
#include "GameWindow.h"
#include "ScreenPixels.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr QSize Design(1018, 740);

// The window's place on the screen, from the X server.
QRect WindowPlace(const QString& window) {
    QProcess query;
    query.start(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", window});
    query.waitForFinished(10000);
    QHash<QString, int> values;
    for (const QString& line : QString::fromLatin1(query.readAllStandardOutput()).split(u'\n'))
        if (const qsizetype at = line.indexOf(u'='); at > 0)
            values.insert(line.left(at), line.mid(at + 1).toInt());
    return {values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT")};
}

void Xdotool(const QStringList& arguments) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

// Where a point of the design shows on the screen, for a window at place.
QPoint OnScreen(const QRect& place, QPointF design) {
    const double scale =
        std::min(double(place.width()) / Design.width(), double(place.height()) / Design.height());
    const QPointF origin((place.width() - Design.width() * scale) / 2,
                         (place.height() - Design.height() * scale) / 2);
    return (QPointF(place.topLeft()) + origin + design * scale).toPoint();
}

QRect OnScreen(const QRect& place, const QRectF& design) {
    return QRect(OnScreen(place, design.topLeft()), OnScreen(place, design.bottomRight()));
}

// The rows of the window that are light across most of its width: a seam between parts
// of the window drawn apart, which the window's dark areas must never show.
QList<int> LightRows(const QImage& screen, const QRect& place) {
    QList<int> rows;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        int light = 0;
        for (int x = place.left(); x <= place.right(); ++x)
            light += qGray(screen.pixel(x, y)) > 160;
        if (light > place.width() * 6 / 10)
            rows.append(y);
    }
    return rows;
}

void Click(const QPoint& at) {
    Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

} // namespace

class AnyScreenEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void TheWholeWindowShowsAndPlays() {
        // A home of its own: no window place remembered from another screen.
        QTemporaryDir home;
        QProcess game;
        StartGameAtHome(game, home, {"--seed", "167"});
        QVERIFY(game.waitForStarted());
        const QString window = GameWindow(game.processId());
        QVERIFY(!window.isEmpty());

        // On screen whole, filling the screen's width or height to a pixel (no desktop
        // frames it), in the design's proportions.
        const QRect screen = GrabScreen().rect();
        QTRY_VERIFY_WITH_TIMEOUT(LitPixels(GrabScreen(), screen) > 100, 20000);
        const QRect place = WindowPlace(window);
        qInfo("the window: %d x %d at %d, %d", place.width(), place.height(), place.x(), place.y());
        QVERIFY(screen.contains(place));
        QVERIFY(place.width() >= screen.width() - 1 || place.height() >= screen.height() - 1);
        QVERIFY(qAbs(place.width() * Design.height() - place.height() * Design.width()) <=
                Design.width());

        // "New Mission" answers where it shows: the status screen fills.
        const QRect status = OnScreen(place, QRectF(726, 41, 280, 300));
        QCOMPARE(LitPixels(GrabScreen(), status), 0);
        Click(OnScreen(place, QPointF(401, 83)));
        QTRY_VERIFY_WITH_TIMEOUT(LitPixels(GrabScreen(), status) > 200, 10000);
        QCOMPARE(LightRows(GrabScreen(), place), QList<int>());

        // Shields by keys...
        Xdotool({"windowfocus", "--sync", window});
        QImage before = GrabScreen().copy(status);
        Xdotool({"key", "alt+s", "sleep", "1", "type", "300"});
        Xdotool({"key", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(GrabScreen().copy(status) != before, 10000);
        // ...and by clicks, once the panel has slid away: SHE opens it, its box takes the
        // number, "Enter" sets it.
        QTest::qWait(1500);
        before = GrabScreen().copy(status);
        Click(OnScreen(place, QPointF(399, 703)));
        QTest::qWait(1000);
        Xdotool({"type", "600"});
        Click(OnScreen(place, QPointF(953, 707)));
        QTRY_VERIFY_WITH_TIMEOUT(GrabScreen().copy(status) != before, 10000);
        GrabScreen().save(
            QStringLiteral("any-screen-%1x%2.png").arg(screen.width()).arg(screen.height()));

        const QString closing = CloseGameAsTheDesktopDoes(game, window.toUInt());
        QVERIFY2(closing.isEmpty(), qPrintable(closing));
    }
};

QTEST_MAIN(AnyScreenEndToEndTest)
#include "AnyScreenEndToEndTest.moc"
