// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QRect>

class QScreen;
class QWidget;

// The part of the screen the main window may take with its frame: the screen's available
// area, less room for panels a Wayland client is not told of.
QRect RoomOn(const QScreen& screen);
// The desktop's frame around the window as the platform tells it, with room for a title
// bar where it cannot tell: before the window shows, and under a Wayland compositor that
// draws the frame itself.
QMargins FrameOf(const QWidget& window);

// Shows the main window as the player left it, if that still fits a screen: its size,
// place, and whether it was maximized or full screen. Otherwise, as at the first start, at
// the largest size in the game's original proportions (MainWindowSize) that fits the room
// on the screen with the window's frame, at its top left corner.
void ShowMainWindow(QWidget& window);

// F11: full screen and back to the window as it was, maximized or not.
void ToggleFullScreen(QWidget& window);
void LeaveFullScreen(QWidget& window);

// Keeps the window's size, place, and whether it is maximized or full screen, for the
// next start.
void RememberMainWindow(const QWidget& window);
