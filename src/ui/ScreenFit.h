// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QSize>

// The main window's client area at scale 1, as TForm1.ui lays it out: the game's original
// proportions.
constexpr QSize MainWindowSize(1018, 740);

// The smallest scale the player can make the window: below it no text can be read.
constexpr double SmallestScale = 0.4;

// The largest client area in the proportions of MainWindowSize whose window, with its
// frame, fits into available with a pixel to spare; never smaller than MainWindowSize at
// SmallestScale.
QSize LargestFit(QSize available, QMargins frame);
