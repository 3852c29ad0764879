// Starts the real game on a screen smaller than its window: the window shrinks as a whole
// to fit, and the player clicks it where its controls show.
#include "ScreenPixels.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

namespace {

// The window's size on the screen, from the X server.
QSize WindowSize(qint64 pid) {
    QProcess search;
    search.start(QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--pid",
                                             QString::number(pid), "--name", "^Quorvex",
                                             "getwindowgeometry", "--shell"});
    search.waitForFinished(20000);
    int width = 0, height = 0;
    for (const QString& line : QString::fromLatin1(search.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(QStringLiteral("WIDTH=")))
            width = line.mid(6).toInt();
        if (line.startsWith(QStringLiteral("HEIGHT=")))
            height = line.mid(7).toInt();
    }
    return {width, height};
}

void Click(QPointF at) {
    QProcess::execute(QStringLiteral("xdotool"),
                      {"mousemove", QString::number(qRound(at.x())),
                       QString::number(qRound(at.y())), "click", "1"});
}

} // namespace

class SmallScreenEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void TheWindowShrinksToFitAndStaysPlayable() {
        QProcess game;
        game.start(QStringLiteral(QUORVEX_GAME), {});
        QVERIFY(game.waitForStarted());
        const QSize size = WindowSize(game.processId());
        const QSize screen = QGuiApplication::primaryScreen()->size();
        // The design's 1018 x 740, shrunk with its proportions to leave room for a frame.
        QVERIFY2(size.width() <= screen.width() && size.height() + 40 <= screen.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        const double factor = size.width() / 1018.0;
        QVERIFY(factor < 0.8);
        QVERIFY(qAbs(size.height() - 740 * factor) <= 1);

        // The command buttons at the bottom show, and "New Mission" answers where it shows.
        QTRY_VERIFY_WITH_TIMEOUT(GrabScreen().pixel(QPointF(300, 2).toPoint() * factor) ==
                                     qRgb(0, 0, 255),
                                 20000);
        const QRect navButton = QRectF(QPointF(313, 683) * factor, QSizeF(47, 39) * factor).toRect();
        QVERIFY(LitPixels(GrabScreen(), navButton) > navButton.width() * navButton.height() / 2);
        const QRect statusText = QRectF(QPointF(726, 41) * factor, QSizeF(280, 300) * factor).toRect();
        QCOMPARE(LitPixels(GrabScreen(), statusText), 0);
        Click(QPointF(401, 83) * factor);
        QTRY_VERIFY_WITH_TIMEOUT(LitPixels(GrabScreen(), statusText) > 200, 10000);
        GrabScreen().save(QStringLiteral("small-screen.png"));

        game.kill();
        game.waitForFinished();
    }
};

QTEST_MAIN(SmallScreenEndToEndTest)
#include "SmallScreenEndToEndTest.moc"
