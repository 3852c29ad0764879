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

QMargins FrameOf(const QWidget& window) {
    return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

bool FitsAScreen(const QRect& frame) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&frame](const QScreen* screen) {
        return screen->availableGeometry().contains(frame);
    });
}

void PlaceAtLargestFit(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = FrameOf(window);
    window.resize(LargestFit(available.size(), frame));
    window.move(available.topLeft());
}

// The window's frame is known only once the window shows (a Wayland window draws its own
// as it shows; an X11 desktop adds one a moment later): a window that is then too large
// for the screen with its frame is made to fit, and one whose title bar lies above the
// screen, where a desktop that framed it late put it, is moved down onto the screen.
void FitWithFrame(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen || window.isFullScreen() || window.isMaximized())
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = FrameOf(window);
    const QSize framed = window.size().grownBy(frame);
    if (framed.width() > available.width() || framed.height() > available.height())
        window.resize(LargestFit(available.size(), frame));
    // Worked out from the margins: the widget's own frame geometry can lag behind them.
    const QPoint corner = window.geometry().topLeft() - QPoint(frame.left(), frame.top());
    const QPoint onScreen(std::max(corner.x(), available.x()), std::max(corner.y(), available.y()));
    if (onScreen != corner)
        window.move(onScreen);
}

} // namespace

void ShowMainWindow(QWidget& window) {
    // The window's frame is known, where the desktop tells it before the window shows.
    window.winId();
    const RGameSettings settings;
    const QRect place = settings.value(PlaceSetting()).toRect();
    if (place.isValid() && place.width() >= MainWindowSize.width() * SmallestScale &&
        FitsAScreen(place.marginsAdded(FrameOf(window)))) {
        window.setGeometry(place);
    } else {
        PlaceAtLargestFit(window);
    }
    if (settings.value(FullScreenSetting(), false).toBool())
        window.showFullScreen();
    else
        window.show();
    FitWithFrame(window);
    // A desktop under load frames the window later still.
    for (const int milliseconds : {250, 1000})
        QTimer::singleShot(milliseconds, &window, [&window] { FitWithFrame(window); });
}

void RememberMainWindow(const QWidget& window) {
    RGameSettings settings;
    settings.setValue(PlaceSetting(), window.normalGeometry());
    settings.setValue(FullScreenSetting(), window.isFullScreen());
}
