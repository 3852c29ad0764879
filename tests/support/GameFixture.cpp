// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

// Enemies indexes the table unchecked, so it must be 0 to 3; any nonzero starbases gives the same
// 0.99.
QuadrantDraws DrawsForCode(int enemies, int starbases, int stars) {
    constexpr double enemyDraws[] = {0.5, 0.9, 0.97, 0.99};
    return {enemyDraws[enemies], starbases ? 0.99 : 0.5, DrawFor(stars)};
}

std::vector<double> SetUpDraws::List() const {
    // The draws are told apart by position alone: five for the date and the start, then three for
    // each of the 64 quadrants, row by row, 197 in all.
    std::vector<double> draws = {Stardate, DrawFor(QuadrantRow), DrawFor(QuadrantCol),
                                 DrawFor(SectorRow), DrawFor(SectorCol)};
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            const QuadrantDraws q = Quadrant(row, col);
            draws.insert(draws.end(), {q.Enemies, q.Starbase, q.Stars});
        }
    }
    return draws;
}

GameFixture::GameFixture(std::vector<double> draws)
    : Random(std::make_unique<RGrowingDraws>(std::move(draws))),
      Game(&Host.Message, Host, *Random) {
    // The callback keeps this fixture's address, so the fixture must stay where it was built.
    Host.OnLine = [this](const QString& line) { Lines.append(line); };
    Host.Game = &Game;
}

GameFixture::GameFixture(std::uint64_t seed)
    : Random(std::make_unique<RSeededRandom>(seed)), Game(&Host.Message, Host, *Random) {
    Host.OnLine = [this](const QString& line) { Lines.append(line); };
    Host.Game = &Game;
}

void GameFixture::AddDraws(const std::vector<double>& draws) {
    // The cast throws std::bad_cast unless Random is an RGrowingDraws, as the constructor taking a
    // list makes it.
    dynamic_cast<RGrowingDraws&>(*Random).Add(draws);
}

QStringList GameFixture::ScreenRows(const RCellGrid& screen) const {
    QStringList rows;
    for (int row = 0; row < screen.Rows; ++row)
        rows.append(screen.RowText(row));
    return rows;
}

// Only the map and the ship's sector change; Gressiks and the quadrant's Galaxy code stay as they
// were.
void GameFixture::ClearQuadrant(int row, int col) {
    Game.SectorMap = {Game.BlankMapPart, Game.BlankMapPart, Game.BlankMapPart.left(48)};
    Game.SectorRow = row;
    Game.SectorCol = col;
    Game.InsertAtSector(row, col, QStringLiteral("<*>"));
}

void GameFixture::AddGressik(int slot, int row, int col, double energy) {
    Game.Gressiks[slot] = {static_cast<double>(row), static_cast<double>(col), energy};
    Game.InsertAtSector(row, col, QStringLiteral("+++"));
    // Each call adds one to the code's hundreds, so 3 becomes 103, even when the slot was already
    // filled.
    Game.Galaxy[Game.QuadrantRow - 1][Game.QuadrantCol - 1] += 100;
}

// Codes are joined without padding or separator: 1 and 13 read "113", as do 11 and 3.
QStringList CodeRows(const QuadrantTable<int>& codes) {
    QStringList rows;
    for (const auto& row : codes) {
        QString text;
        for (int code : row)
            text += QString::number(code);
        rows.append(text);
    }
    return rows;
}

std::vector<double> Sectors(std::initializer_list<std::pair<int, int>> sectors) {
    std::vector<double> draws;
    for (auto [row, col] : sectors)
        draws.insert(draws.end(), {DrawFor(row), DrawFor(col)});
    return draws;
}

SetUpDraws QuietGalaxy() {
    SetUpDraws setUp;
    setUp.Quadrant = [](int row, int col) {
        return row == 4 && col == 4 ? DrawsForCode(0, 0, 3) : DrawsForCode(0, 0, 1);
    };
    return setUp;
}

std::vector<double> QuietEntry() {
    std::vector<double> draws = {0.2};
    // Three sectors, six draws, for the three stars QuietGalaxy puts in quadrant 4,4.
    const auto stars = Sectors({{1, 1}, {1, 2}, {1, 3}});
    draws.insert(draws.end(), stars.begin(), stars.end());
    return draws;
}

QuietMission::QuietMission() : GameFixture(QuietGalaxy().List()) {
    // The entry's draws go behind the set-up's and must be there before NewMission starts drawing.
    AddDraws(QuietEntry());
    Game.NewMission();
}
