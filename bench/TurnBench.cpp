// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times one whole turn on the real window's screens: a warp move into the next quadrant
// and the mission flow that follows it (entry, both scans, damage report), with the
// animation waits left out. Prints it as a share of one 60 Hz frame.
#include "Application.h"
#include "Median.h"
#include "RecordingSound.h"
#include "TForm1.h"

#include <QApplication>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double FrameMicroseconds = 1e6 / 60;

// The main window, but without the waits and answering No to any repair offer.
class TTimedWindow : public TForm1 {
public:
    TTimedWindow(RRandomSource& random, RGameSound& sound) : TForm1(random, sound) {}
    void Wait(int) override {}
    bool AskYesNo(const QString&) override { return false; }
};

// One turn: from the middle of quadrant (row, 4), warp 1 on course 1 into (row, 5).
double TimeTurn(RQuorvex& game, int row) {
    game.Stardate = game.StartStardate;
    game.Energy = 3000;
    game.Shields = 5000; // enemy fire never ends the run
    game.DeviceDamage.fill(0);
    game.QuadrantRow = row;
    game.QuadrantCol = 4;
    game.Step = Steps::NewQuadrant;
    game.RunMissionFlow(); // enter the starting quadrant, untimed
    const auto start = Clock::now();
    game.Navigate(1, 1);
    game.FinishCommand();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetUpApplication(application);
    RSeededRandom random(1);
    RRecordingSound sound;
    TTimedWindow window(random, sound);
    window.show();
    // Screens repaint only once the window is on the screen.
    while (!window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    window.Button5->click();
    RQuorvex& game = *window.Game;

    std::vector<double> turns;
    for (int i = 0; i < 400; ++i)
        turns.push_back(TimeTurn(game, i % 8 + 1));
    const double turn = Median(turns);
    std::printf("one turn (warp into the next quadrant): %.0f us, %.1f%% of a 60 Hz frame\n", turn,
                100 * turn / FrameMicroseconds);
    return 0;
}
