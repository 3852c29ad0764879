// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowPlacement.h"

#include "GameSettings.h"
#include "ScreenFit.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Functions rather than globals, which would be built before the program starts: a
// literal's QString points at the text and allocates nothing.
QString PlaceSetting() {
    return QStringLiteral("window/place");
}
QString FullScreenSetting() {
    return QStringLiteral("window/fullScreen");
}
QString MaximizedSetting() {
    return QStringLiteral("window/maximized");
}

// Room for a frame the game cannot know: the tallest title bar of the desktops we know
// (KWin's Breeze, 41 pixels). An X11 desktop tells the frame only once the window shows: a
// window sized without room for it comes out taller than the screen with its frame, which
// KWin then takes for one maximized vertically. Under Wayland a compositor that draws the
// frame itself (KWin) never tells it.
constexpr QMargins UnknownFrame(0, 44, 0, 0);
// Room for the panels of a desktop the game cannot see: a Wayland client's screen is
// available whole. The panels of GNOME and KDE Plasma take up to 48 pixels.
constexpr int UnseenPanels = 48;

bool OnWayland() {
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

QMargins KnownFrame(const QWidget& window) {
    return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

} // namespace

QMargins FrameOf(const QWidget& window) {
    const QMargins known = KnownFrame(window);
    return known.isNull() && (OnWayland() || !window.isVisible()) ? UnknownFrame : known;
}

QRect RoomOn(const QScreen& screen) {
    QRect room = screen.availableGeometry();
    if (OnWayland() && room == screen.geometry())
        room.setHeight(room.height() - UnseenPanels);
    return room;
}

namespace {

// Whether a screen holds the window at place with its frame. A Wayland client does not
// know where its window lies, only how large it is. A place from a damaged settings file
// may reach to the ends of an int, where adding the frame would overflow: no screen is
// that far out.
bool FitsAScreen(const QRect& place, const QMargins& frame) {
    constexpr int Farthest = 1 << 20;
    for (const int edge : {place.left(), place.top(), place.right(), place.bottom()})
        if (edge <= -Farthest || edge >= Farthest)
            return false;
    const QRect framed = place.marginsAdded(frame);
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&framed](const QScreen* screen) {
        const QRect room = RoomOn(*screen);
        return OnWayland() ? room.width() >= framed.width() && room.height() >= framed.height()
                           : room.contains(framed);
    });
}

void PlaceAtLargestFit(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect room = RoomOn(*screen);
    window.resize(LargestFit(room.size(), FrameOf(window)));
    window.move(room.topLeft());
}

// The window's frame is known only once the window shows (a Wayland window draws its own
// as it shows; an X11 desktop adds one a moment later). At the first start the window is
// then sized anew both ways, as the desktop may have cut only its height to the screen's;
// a window that was left larger than the screen with its frame is made to fit; and one
// whose title bar lies above the screen, where a desktop that framed it late put it, is
// moved down onto the screen.
void FitWithFrame(QWidget& window, bool firstStart) {
    const QScreen* screen = window.screen();
    if (!screen || window.isFullScreen() || window.isMaximized())
        return;
    const QRect room = RoomOn(*screen);
    const QMargins frame = FrameOf(window);
    const QSize framed = window.size().grownBy(frame);
    if (firstStart || framed.width() > room.width() || framed.height() > room.height())
        window.resize(LargestFit(room.size(), frame));
    if (OnWayland())
        return;
    // Worked out from the margins: the widget's own frame geometry can lag behind them.
    const QPoint corner = window.geometry().topLeft() - QPoint(frame.left(), frame.top());
    const QPoint onScreen(std::max(corner.x(), room.x()), std::max(corner.y(), room.y()));
    if (onScreen != corner)
        window.move(onScreen);
}

} // namespace

void ShowMainWindow(QWidget& window) {
    // The window's frame is known, where the desktop tells it before the window shows.
    window.winId();
    const RGameSettings settings;
    const QRect place = settings.value(PlaceSetting()).toRect();
    // An X11 desktop frames the window around its remembered place, with a frame not yet
    // known; a Wayland compositor places it, frame and all.
    const bool firstStart = !place.isValid() ||
                            place.width() < MainWindowSize.width() * SmallestScale ||
                            !FitsAScreen(place, OnWayland() ? FrameOf(window) : KnownFrame(window));
    if (firstStart)
        PlaceAtLargestFit(window);
    else
        window.setGeometry(place);
    Qt::WindowStates state;
    state.setFlag(Qt::WindowMaximized, settings.value(MaximizedSetting(), false).toBool());
    state.setFlag(Qt::WindowFullScreen, settings.value(FullScreenSetting(), false).toBool());
    window.setWindowState(state);
    window.show();
    FitWithFrame(window, firstStart);
    // A desktop under load frames the window later still.
    for (const int milliseconds : {250, 1000})
        QTimer::singleShot(milliseconds, &window,
                           [&window, firstStart] { FitWithFrame(window, firstStart); });
}

// Maximized stays set under full screen, so that leaving it goes back to a maximized window.
void ToggleFullScreen(QWidget& window) {
    if (window.isFullScreen())
        LeaveFullScreen(window);
    else
        window.setWindowState(window.windowState() | Qt::WindowFullScreen);
}

// Back from full screen, mutter puts a window that started in full screen where its frame
// was meant to be, lower by its title bar every time: the place from before full screen
// is put back once the desktop has framed the window again.
void LeaveFullScreen(QWidget& window) {
    const QRect place = window.normalGeometry();
    window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
    for (const int milliseconds : {250, 1000})
        QTimer::singleShot(milliseconds, &window, [&window, place] {
            if (window.windowState() == Qt::WindowNoState && window.geometry() != place)
                window.setGeometry(place);
        });
}

void RememberMainWindow(const QWidget& window) {
    RGameSettings settings;
    settings.setValue(PlaceSetting(), window.normalGeometry());
    settings.setValue(FullScreenSetting(), window.isFullScreen());
    settings.setValue(MaximizedSetting(), window.isMaximized());
}
