// Times a full repaint of the message screen beside its floor, one blit of a ready
// picture of the same size, and prints both and their ratio.
#include "RQVScreen.h"
#include "ScreenFont.h"

#include <QApplication>
#include <QPainter>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

// Average microseconds per call of work over enough calls to fill about half a second.
template <typename Work> double MicrosecondsPerCall(Work work) {
    int calls = 16;
    for (;;) {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i)
            work();
        const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
        if (spent.count() > 500'000)
            return spent.count() / calls;
        calls *= 2;
    }
}

void FillWithText(RQVScreen& screen) {
    const RColour colours[] = {Colours::White, Colours::Red, Colours::Green, Colours::Yellow,
                               Colours::Cyan};
    QString text;
    for (char16_t code = 32; code <= 126; ++code)
        text += QChar(code);
    for (int row = 0; row < screen.Grid.Rows; ++row)
        screen.WriteText(text.mid(row % 40, screen.Grid.Columns), colours[row % 5], row % 3 == 0);
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    RQVScreen screen(nullptr, ScreenFont, 56, 20, 8, 0, 2);
    FillWithText(screen);

    QImage target(screen.size(), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::darkGray);
    const QImage ready = screen.Picture().copy();

    QPainter painter(&target);
    const double repaint = MicrosecondsPerCall([&] { painter.drawImage(0, 0, screen.Picture()); });
    const double floor = MicrosecondsPerCall([&] { painter.drawImage(0, 0, ready); });
    std::printf("message screen repaint: %.1f us, blit floor: %.1f us, ratio %.2f\n", repaint,
                floor, repaint / floor);
    return 0;
}
