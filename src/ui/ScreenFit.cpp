#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// Room for the title bar and borders that the desktop adds around the window: generous,
// since the frame is only known once the window is shown.
constexpr QSize FrameAllowance(16, 48);

} // namespace

double FitFactor(QSize windowSize, QSize available) {
    // The frame keeps its size when the window's contents shrink.
    const QSize room = available - FrameAllowance;
    const double across = double(room.width()) / windowSize.width();
    const double down = double(room.height()) / windowSize.height();
    return std::clamp(std::min(across, down), 0.1, 1.0);
}

std::optional<double> ShrinkToFitScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const double factor = FitFactor(MainWindowSize, screen->availableGeometry().size());
    return factor < 1.0 ? std::optional(factor) : std::nullopt;
}
