// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Shows the main window as the player left it, if that still fits a screen: its size,
// place and full-screen state. Otherwise, as at the first start, at the largest size in
// the game's original proportions (MainWindowSize) that fits the screen's available area
// with the window's frame, at its top left corner.
void ShowMainWindow(QWidget& window);

// Keeps the window's size, place and full-screen state for the next start.
void RememberMainWindow(const QWidget& window);
