// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times a full repaint of the message screen, painted as into a window, beside its floor,
// one blit of a ready picture of the same size, and prints both and their ratio.
//
//   screen_repaint_bench [--scale S]
//
// --scale S draws the screen in a window shown at S times its designed size.
#include "DrawingRatio.h"
#include "Median.h"
#include "RQVScreen.h"
#include "ScreenFont.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void FillWithText(RQVScreen& screen) {
    const RColour colours[] = {Colours::White, Colours::Red, Colours::Green, Colours::Yellow,
                               Colours::Cyan};
    QString text;
    for (char16_t code = 32; code <= 126; ++code)
        text += QChar(code);
    for (int row = 0; row < screen.Grid.Rows; ++row)
        screen.WriteText(text.mid(row % 40, screen.Grid.Columns), colours[row % 5], row % 3 == 0);
}

// Microseconds per call of work, over one round of calls.
template <typename Work> double TimeRound(Work work, int calls) {
    const auto start = Clock::now();
    for (int i = 0; i < calls; ++i)
        work();
    const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
    return spent.count() / calls;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double scale = argc > 2 && std::strcmp(argv[1], "--scale") == 0 ? std::atof(argv[2]) : 1;

    QWidget window;
    SetDesignScale(window, scale);
    RQVScreen screen(&window, ScreenFont, 56, 20, 8, 0, 2);
    FillWithText(screen);
    // Two screens' worth of text, every cell different, so each repaint redraws them all.
    std::vector<ScreenCell> other = screen.Grid.Cells;
    for (ScreenCell& cell : other)
        cell.Colour ^= 0x00FF00;
    const QImage ready = screen.Picture().copy();
    screen.resize(ready.deviceIndependentSize().toSize());
    // Images as a window's backing store, each with its own painter: the repaint's, which
    // the screen opens itself, and the blit's, held open.
    QImage backingStore(ready.size(), QImage::Format_ARGB32_Premultiplied);
    backingStore.setDevicePixelRatio(ready.devicePixelRatio());
    QImage target(ready.size(), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::darkGray);
    QPainter painter(&target);

    // Rounds of the two alternate, so both see the machine in the same state; the
    // medians shrug off the rounds that something else interrupted.
    constexpr int Rounds = 41;
    constexpr int CallsPerRound = 1000;
    std::vector<double> repaints, floors;
    for (int round = 0; round < Rounds; ++round) {
        repaints.push_back(TimeRound(
            [&] {
                screen.Grid.Cells.swap(other);
                screen.render(&backingStore, QPoint(), QRegion(), QWidget::RenderFlags());
            },
            CallsPerRound));
        floors.push_back(TimeRound([&] { painter.drawImage(0, 0, ready); }, CallsPerRound));
    }
    const double repaint = Median(repaints);
    const double floor = Median(floors);
    std::printf("message screen repaint at scale %.2f: %.1f us, blit floor: %.1f us, ratio %.2f\n",
                scale, repaint, floor, repaint / floor);
    return 0;
}
