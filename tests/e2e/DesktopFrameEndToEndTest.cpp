// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real game under an X11 desktop that frames its window a moment after it shows: the
// whole window, title bar and frame included, stays on the screen at the first start and
// every later one, in the game's proportions; maximizing and full screen come back to the
// same place; the desktop finds the program's entry by the window's class; and the window
// closes as the desktop closes it.
#include "DesktopClose.h"
#include "GameWindow.h"
#include "X11Desktop.h"

#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace X11Desktop;

namespace {

constexpr QSize Design(1018, 740);

// The game started at home, and its window once the desktop has framed it and the game
// has fitted it to the frame.
struct RFramedGame {
    QProcess Game;
    xcb_window_t Window = 0;

    explicit RFramedGame(const QTemporaryDir& home) {
        StartGameAtHome(Game, home, {"--seed", "167"});
        Window = GameWindow(Game.processId()).toUInt();
        if (!QTest::qWaitFor([this] { return !FrameOnScreen(Window).isEmpty() || FullScreen(); },
                             10000))
            return;
        // The game fits the window again as the frame comes, up to a second after it shows.
        QTest::qWait(1500);
    }
    ~RFramedGame() {
        if (Game.state() != QProcess::NotRunning) {
            Game.kill();
            Game.waitForFinished();
        }
    }
    bool FullScreen() const { return WindowStates(Window).contains(QStringLiteral("FULLSCREEN")); }
    // F11, as the player presses it, until the window is in full screen or out of it: a
    // desktop under load gives a window that has just shown the keys a while later.
    bool PressF11Into(bool fullScreen) const {
        const QString window = QString::number(Window);
        for (int press = 0; press < 3; ++press) {
            QProcess::execute(QStringLiteral("xdotool"),
                              {"windowactivate", "--sync", window, "windowfocus", "--sync", window,
                               "key", "--clearmodifiers", "F11"});
            if (QTest::qWaitFor([&] { return FullScreen() == fullScreen; }, 4000))
                return true;
        }
        return false;
    }
    bool Settled(const QRect& frame, bool fullScreen) const {
        return QTest::qWaitFor(
            [&] { return FrameOnScreen(Window) == frame && FullScreen() == fullScreen; }, 10000);
    }
};

QString DesktopEntryValue(const QString& key) {
    QFile entry(QStringLiteral(QUORVEX_DESKTOP_ENTRY));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(entry.readAll())).captured(1);
}

QString Describe(const QRect& rect) {
    return QStringLiteral("%1 x %2 at %3, %4")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

} // namespace

class DesktopFrameEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void TheFramedWindowStaysWholeOnTheScreen() {
        QTemporaryDir home;
        const QRect screen = ScreenRect();
        QRect first;
        {
            RFramedGame game(home);
            QVERIFY(game.Window != 0);
            first = FrameOnScreen(game.Window);
            const QRect client = ClientOnScreen(game.Window);
            qInfo("the frame: %s; the window: %s", qPrintable(Describe(first)),
                  qPrintable(Describe(client)));
            QVERIFY(screen.contains(first));
            // Sized both ways once the frame is known: no bars beside the game.
            QVERIFY2(qAbs(client.width() * Design.height() - client.height() * Design.width()) <=
                         Design.width(),
                     qPrintable(Describe(client)));
            // Not as tall as the screen, which a desktop takes for a maximized window.
            QVERIFY(!WindowStates(game.Window).contains(QStringLiteral("MAXIMIZED_VERT")));
            QCOMPARE(WindowClass(game.Window), DesktopEntryValue(QStringLiteral("StartupWMClass")));

            // Maximized and restored, then full screen and back: the same place again.
            QVERIFY(AskToMaximize(game.Window, true));
            QTRY_VERIFY(WindowStates(game.Window).contains(QStringLiteral("MAXIMIZED_VERT")));
            QVERIFY(AskToMaximize(game.Window, false));
            QVERIFY2(game.Settled(first, false), qPrintable(Describe(FrameOnScreen(game.Window))));
            QVERIFY(game.PressF11Into(true));
            QVERIFY(game.PressF11Into(false));
            QVERIFY2(game.Settled(first, false), qPrintable(Describe(FrameOnScreen(game.Window))));
            const QString closing = CloseGameAsTheDesktopDoes(game.Game, game.Window);
            QVERIFY2(closing.isEmpty(), qPrintable(closing));
        }
        {
            // The next start: where the window was, and closed in full screen...
            RFramedGame game(home);
            QVERIFY2(game.Settled(first, false), qPrintable(Describe(FrameOnScreen(game.Window))));
            QVERIFY(game.PressF11Into(true));
            const QString closing = CloseGameAsTheDesktopDoes(game.Game, game.Window);
            QVERIFY2(closing.isEmpty(), qPrintable(closing));
        }
        {
            // ...it starts in full screen, and leaves it for the same place, every time.
            RFramedGame game(home);
            QTRY_VERIFY(game.FullScreen());
            for (int round = 0; round < 2; ++round) {
                QVERIFY(game.PressF11Into(false));
                QVERIFY2(game.Settled(first, false),
                         qPrintable(Describe(FrameOnScreen(game.Window))));
                QVERIFY(game.PressF11Into(true));
            }
            QVERIFY(game.PressF11Into(false));
            QVERIFY(game.Settled(first, false));
            const QString closing = CloseGameAsTheDesktopDoes(game.Game, game.Window);
            QVERIFY2(closing.isEmpty(), qPrintable(closing));
        }
    }
};

QTEST_MAIN(DesktopFrameEndToEndTest)
#include "DesktopFrameEndToEndTest.moc"
