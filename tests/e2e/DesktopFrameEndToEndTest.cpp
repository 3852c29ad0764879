// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real game under an X11 desktop that frames its window a moment after it shows, on a
// laptop's screen: the whole window, title bar and frame included, stays on the screen,
// and it closes as the desktop closes it.
#include "DesktopClose.h"
#include "GameWindow.h"

#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <memory>

namespace {

// The desktop's frame around a window, as a rectangle on the screen: the outermost window
// below the root that holds it. Empty while no desktop has framed the window.
QRect FrameOnScreen(xcb_window_t window) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> closer(connection,
                                                                               xcb_disconnect);
    if (xcb_connection_has_error(connection))
        return {};
    const xcb_window_t client = window;
    for (;;) {
        const std::unique_ptr<xcb_query_tree_reply_t, void (*)(void*)> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), free);
        if (!tree)
            return {};
        if (tree->parent == tree->root)
            break;
        window = tree->parent;
    }
    if (window == client)
        return {};
    const std::unique_ptr<xcb_get_geometry_reply_t, void (*)(void*)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), free);
    if (!geometry)
        return {};
    const int border = geometry->border_width;
    return {geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border};
}

} // namespace

class DesktopFrameEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void TheFramedWindowStaysWholeOnTheScreen() {
        QTemporaryDir home;
        QProcess game;
        StartGameAtHome(game, home, {"--seed", "167"});
        QVERIFY(game.waitForStarted());
        const QString window = GameWindow(game.processId());
        QVERIFY(!window.isEmpty());
        const QRect screen(0, 0, 1366, 768);
        // The desktop frames the window, and the game then fits and places it with its frame.
        QTRY_VERIFY_WITH_TIMEOUT(!FrameOnScreen(window.toUInt()).isEmpty(), 10000);
        QTest::qWait(2000);
        const QRect frame = FrameOnScreen(window.toUInt());
        qInfo("the frame: %d x %d at %d, %d", frame.width(), frame.height(), frame.x(), frame.y());
        QVERIFY(screen.contains(frame));

        const QString closing = CloseGameAsTheDesktopDoes(game, window.toUInt());
        QVERIFY2(closing.isEmpty(), qPrintable(closing));
    }
};

QTEST_MAIN(DesktopFrameEndToEndTest)
#include "DesktopFrameEndToEndTest.moc"
