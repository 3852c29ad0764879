// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HeadlessHost.h"
#include "RQuorvex.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// A list of draws that can grow while the game runs.
using RGrowingDraws = RScriptedRandom;

// The draw that makes floor(draw x 8 + 1) come out as n (1 to 8).
constexpr double DrawFor(int n) {
    return (n - 0.5) / 8;
}

// The three draws of one quadrant at set-up: enemies, starbase, stars.
struct QuadrantDraws {
    double Enemies = 0;
    double Starbase = 0;
    double Stars = DrawFor(1);
};

// Draws for one quadrant holding the given numbers of enemies (0 to 3), starbases and stars.
QuadrantDraws DrawsForCode(int enemies, int starbases, int stars);

// The draws of a whole mission set-up, in the order they are made.
struct SetUpDraws {
    double Stardate = 0.5; // 3000
    int QuadrantRow = 4, QuadrantCol = 4, SectorRow = 4, SectorCol = 4;
    std::function<QuadrantDraws(int row, int col)> Quadrant = [](int, int) {
        return QuadrantDraws{};
    };

    std::vector<double> List() const;
};

// A game on the headless host, fed with an exact list of draws or a seed.
struct GameFixture {
    explicit GameFixture(std::vector<double> draws);
    explicit GameFixture(std::uint64_t seed);

    std::unique_ptr<RRandomSource> Random;
    RHeadlessHost Host;
    RQuorvex Game;
    QStringList Lines; // every reported line, in order

    // Adds draws to the end of the scripted list.
    void AddDraws(const std::vector<double>& draws);
    // The lines reported since the given count of lines.
    QStringList LinesFrom(qsizetype first) const { return Lines.mid(first); }
    QStringList ScreenRows(const RCellGrid& screen) const;
    // Empties the quadrant map and puts the ship at (row, col).
    void ClearQuadrant(int row, int col);
    // Puts a live enemy ship in a slot and on the map, and counts it in the quadrant's code.
    void AddGressik(int slot, int row, int col, double energy);
};

// The sector codes a row of digits each, as the sector view's rows run.
QStringList CodeRows(const QuadrantTable<int>& codes);

// Draws that place objects on the given sectors, each as a row draw and a column draw.
std::vector<double> Sectors(std::initializer_list<std::pair<int, int>> sectors);

// A galaxy empty but for the ship's own quadrant 4,4, which holds three stars and no
// enemy; the starbase guarantee puts the one starbase in 6,3. The ship starts at
// sector 4,4 on stardate 3000.
SetUpDraws QuietGalaxy();
// The draws of the first entry into that quadrant: the stars go to 1,1, 1,2 and 1,3.
std::vector<double> QuietEntry();

// A game that has started the quiet mission and waits for a command.
struct QuietMission : GameFixture {
    QuietMission();
};
