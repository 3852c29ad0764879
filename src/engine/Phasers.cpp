// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"
#include "TextFormat.h"

#include <cmath>

// Fires the phasers, from opening the panel to clearing a destroyed enemy off the map.
// PhaserPanelOpens must first find an enemy in the quadrant, since FirePhasers divides by their
// number, and PhaserCommandInput keeps the units above 0 and within Energy. FirePhasers spends the
// energy, takes the enemies' fire and then shoots at each living one.
bool RQuorvex::PhaserPanelOpens() {
    if (QuadrantContents().GressiksHere >= 1)
        return true;
    CrewReport(Crew::ScienceOfficer, QStringLiteral("SCIENCE OFFICER TALMIR REPORTS 'SENSORS SHOW"),
               QStringLiteral("  NO ENEMY SHIPS IN THIS QUADRANT.'"), QString(), false);
    return false;
}

std::optional<double> RQuorvex::PhaserCommandInput(const QString& typed) const {
    const double units = ParseTypedReal(typed, 0);
    if (units <= 0 || Energy - units < 0)
        return std::nullopt;
    return units;
}

void RQuorvex::FirePhasers(double units) {
    QuadrantCounts here = QuadrantContents();
    Step = Steps::AfterCommand;
    Host.PlayCue(Cues::PhaserShot);
    Report(QStringLiteral("[PHA]"), Colours::White, false, true);
    Report(QStringLiteral("NUMBER OF UNITS TO FIRE: ") + ShortestDecimal(units), Colours::White,
           false, true);
    Host.Wait(AnimationWaits::PhaserShot);
    Energy -= units;

    GressiksFire();
    // The enemies have fired first, and a negative Step cancels the ship's shots, though their
    // energy is already spent.
    if (Step < 0)
        return;
    if (DeviceDamage[Devices::Computer] < 0)
        units *= Random();
    // Every enemy's share is fixed now: one destroyed does not strengthen the shots at the rest.
    const double share = units / here.GressiksHere;

    for (int slot = 0; slot < 3; ++slot) {
        GressikEntry& gressik = Gressiks[slot];
        if (gressik.Energy <= 0)
            continue;
        const int row = static_cast<int>(gressik.Row), col = static_cast<int>(gressik.Col);
        // A share of 150 units at a distance of 5 sectors gives 30, times 2 to 3: a hit of 60 to
        // 90.
        const double hit = share / GressikDistance(slot) * (2 + Random());
        // An enemy with 200 energy shrugs off hits of up to 30.
        if (hit <= 0.15 * gressik.Energy) {
            Report(Fmt("SENSORS SHOW NO DAMAGE TO ENEMY AT %d,%d", row, col), Colours::White, false,
                   true);
            continue;
        }
        gressik.Energy -= hit;
        Report(Fmt("%5.1f UNIT HIT ON GRESSIK AT SECTOR %d,%d", hit, row, col), Colours::White,
               false, true);
        if (gressik.Energy > 0) {
            Report(Fmt("   (SENSORS SHOW %5.1f UNITS REMAINING)", gressik.Energy), Colours::White,
                   false, true);
            continue;
        }

        Host.PlayCue(Cues::Explosion);
        Report(QStringLiteral(" *** GRESSIK DESTROYED ***"), Colours::White, false, true);
        ShowExplosion(row, col);
        --here.GressiksHere;
        --GressiksLeft;
        InsertAtSector(row, col, QStringLiteral("   "));
        // Rewrites the chart's code for this quadrant, such as 215 to 115, since QuadrantContents
        // reads the enemy count from there.
        Galaxy[QuadrantRow - 1][QuadrantCol - 1] =
            100 * here.GressiksHere + 10 * here.StarbasesHere + here.StarsHere;
        if (GressiksLeft < 1) {
            Step = Steps::MissionWon;
            return;
        }
    }
}
