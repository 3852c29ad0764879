// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"

namespace {
// Sets up the quadrant the ship has arrived in: it announces the name, reads the counts from the
// chart and places ship, enemies, starbase and stars on a fresh sector map. The chart holds only
// counts, so the objects are placed anew on each entry.
bool InGalaxy(int row, int col) {
    return row >= 1 && row <= 8 && col >= 1 && col <= 8;
}
} // namespace

void RQuorvex::EnterQuadrant() {
    RepairTimeExtra = Random() * 0.5;
    Report(QString(), Colours::White, false, true);

    QuadrantCounts here;
    if (InGalaxy(QuadrantRow, QuadrantCol)) {
        MakeQuadrantName(QuadrantRow, QuadrantCol, false);
        // Equal only until time has passed, so the opening text belongs to the start of the
        // mission.
        if (Stardate == StartStardate) {
            Report(QStringLiteral("YOUR MISSION BEGINS WITH YOUR STARSHIP LOCATED"), Colours::White,
                   false, true);
            Report(QStringLiteral("IN THE GALACTIC QUADRANT, '%1'.").arg(QuadrantName),
                   Colours::White, false, true);
        } else {
            Report(QStringLiteral("NOW ENTERING %1 QUADRANT ...").arg(QuadrantName), Colours::White,
                   false, true);
        }
        Report(QString(), Colours::White, false, true);
        here = QuadrantContents();
        if (here.GressiksHere > 0 && Shields <= 200)
            Report(QStringLiteral("   SHIELDS DANGEROUSLY LOW"), Colours::Red, false, true);
        Gressiks.fill(GressikEntry{});
    }
    // Zero energy marks a slot as empty, and FirePhasers and Navigate skip it.
    for (GressikEntry& gressik : Gressiks)
        gressik.Energy = 0;

    // 64 sectors of three characters make 192, held as 72, 72 and 48.
    SectorMap[0] = BlankMapPart;
    SectorMap[1] = BlankMapPart;
    SectorMap[2] = BlankMapPart.left(48);
    // The ship goes first, so that its sector is no longer empty when FindEmptySector looks for
    // places.
    InsertAtSector(SectorRow, SectorCol, QStringLiteral("<*>"));

    for (int i = 0; i < here.GressiksHere; ++i) {
        const auto [row, col] = FindEmptySector();
        InsertAtSector(row, col, QStringLiteral("+++"));
        // Enemies start with full energy on every entry, whatever damage they took before.
        Gressiks[i] = GressikEntry{double(row), double(col), GressikEnergy};
    }
    for (int i = 0; i < here.StarbasesHere; ++i) {
        const auto [row, col] = FindEmptySector();
        InsertAtSector(row, col, QStringLiteral(">!<"));
        StarbaseRow = row;
        StarbaseCol = col;
    }
    for (int i = 0; i < here.StarsHere; ++i) {
        const auto [row, col] = FindEmptySector();
        InsertAtSector(row, col, QStringLiteral(" * "));
    }
}
