#pragma once

#include <QSize>

#include <optional>

// The design's main window, client area.
constexpr QSize MainWindowSize(1018, 740);

// The factor by which a window of windowSize, with its frame, must shrink to fit into the
// available area of a screen; 1 when it fits as it is. Nothing is ever enlarged.
double FitFactor(QSize windowSize, QSize available);

// Nothing when the main window fits on the primary screen as it is; else the factor by
// which it must shrink. Asks the running application for the screen.
std::optional<double> ShrinkToFitScreen();
