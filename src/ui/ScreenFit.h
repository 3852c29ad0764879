#pragma once

#include <QMargins>
#include <QSize>

// The design's main window, client area.
constexpr QSize MainWindowSize(1018, 740);

// The smallest scale the player can make the window: below it no text can be read.
constexpr double SmallestScale = 0.4;

// The largest client area with the design's proportions whose window, with its frame,
// fits into available; never smaller than the design at SmallestScale.
QSize LargestFit(QSize available, QMargins frame);
