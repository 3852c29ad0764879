// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"
#include "TextFormat.h"

#include <cmath>

// Turns a typed course into a number and flies a torpedo along it, sector by sector, until it
// leaves the 8 by 8 quadrant or meets an enemy, a star or a starbase. A course that does not parse
// gives a crew report and an empty result. Hits are taken off a local count of the quadrant's
// contents, which is written back to the galaxy map after the flight, before the enemies return
// fire. Destroying the last enemy or the last starbase sets the closing step and returns at once,
// without that update or the return fire.
std::optional<double> RQuorvex::TorpedoCommandInput(const QString& typed) {
    const std::optional<double> course = TypedCourse(typed);
    if (!course)
        CrewReport(Crew::Navigator,
                   QStringLiteral(" ENSIGN VASSOV REPORTS, 'INCORRECT COURSE DATA, SIR!'"),
                   QString(), QString(), false);
    return course;
}

void RQuorvex::FireTorpedo(double course) {
    QuadrantCounts here = QuadrantContents();
    // Set before the flight, because a hit that ends the mission replaces it with its own step.
    Step = Steps::AfterCommand;
    Host.PlayCue(Cues::TorpedoLaunch);
    Report(QStringLiteral("[TOR]"), Colours::White, false, true);
    Report(QStringLiteral("COURSE ") + ShortestDecimal(course), Colours::White, false, true);
    const auto [rowStep, colStep] = CourseStep(course);
    // The shot costs 2 energy and one torpedo whatever it meets.
    Energy -= 2;
    double y = SectorRow, x = SectorCol;
    --Torpedoes;
    Report(QStringLiteral("TORPEDO TRACK:"), Colours::White, false, false);

    for (;;) {
        y += rowStep;
        x += colStep;
        // The track keeps its fractions in y and x, and only the sector looked at is rounded,
        // halves upward: from row 4 with a row step of -0.25 the torpedo passes 3.75, 3.5 and
        // 3.25, that is rows 4, 4 and 3.
        const int row = static_cast<int>(std::floor(y + 0.5));
        const int col = static_cast<int>(std::floor(x + 0.5));
        if (row < 1 || row > 8 || col < 1 || col > 8) {
            Report(QStringLiteral("TORPEDO MISSED"), Colours::White, false, true);
            break;
        }
        Report(Fmt("     %d,%d", row, col), Colours::White, false, false);

        if (SectorHolds(row, col, QStringLiteral("+++"))) {
            Host.PlayCue(Cues::Explosion);
            Report(QStringLiteral("*** GRESSIK DESTROYED ***"), Colours::White, false, true);
            ShowExplosion(row, col);
            --here.GressiksHere;
            if (--GressiksLeft < 1) {
                Step = Steps::MissionWon;
                return;
            }
            // The sector text shows only that an enemy stands here, so its entry is found by
            // position, rounded as the torpedo's is. Entries without energy are passed over.
            for (GressikEntry& gressik : Gressiks) {
                if (gressik.Energy > 0 && std::floor(gressik.Row + 0.5) == row &&
                    std::floor(gressik.Col + 0.5) == col) {
                    gressik.Energy = 0;
                    break;
                }
            }
            // Three blanks, the width of the marks tested above, take the destroyed ship off the
            // sector map.
            InsertAtSector(row, col, QStringLiteral("   "));
            break;
        }
        if (SectorHolds(row, col, QStringLiteral(" * "))) {
            Report(Fmt("STAR AT %d,%d ABSORBED TORPEDO ENERGY.", row, col), Colours::White, false,
                   true);
            break;
        }
        if (SectorHolds(row, col, QStringLiteral(">!<"))) {
            Host.PlayCue(Cues::Explosion);
            Report(QStringLiteral("*** STARBASE DESTROYED ***"), Colours::Red, false, true);
            ShowExplosion(row, col);
            --here.StarbasesHere;
            if (--StarbasesLeft < 1) {
                Report(
                    QStringLiteral("THAT DOES IT, CAPTAIN!!  YOU ARE HEREBY RELIEVED OF COMMAND"),
                    Colours::White, false, true);
                Report(
                    QStringLiteral("   AND SENTENCED TO 99 STARDATES AT HARD LABOR ON CYGNUS 12!!"),
                    Colours::White, false, true);
                Step = Steps::MissionFailed;
                return;
            }
            Report(QStringLiteral("HALCYRON COMMAND REVIEWING YOUR RECORD TO CONSIDER"),
                   Colours::White, false, true);
            Report(QStringLiteral("   COURT MARTIAL!"), Colours::White, false, true);
            // The ship cannot stay docked at a base that is gone.
            Docked = 0;
            InsertAtSector(row, col, QStringLiteral("   "));
            break;
        }

        // The torpedo shows on each free sector it crosses; the flight takes its time even
        // when the sensors cannot draw it.
        SectorCodes[row - 1][col - 1] = SectorContents::Torpedo;
        if (DeviceDamage[Devices::ShortRangeSensors] >= 0)
            Host.RepaintSectorView();
        Host.Wait(AnimationWaits::TorpedoStep);
        SectorCodes[row - 1][col - 1] = SectorContents::Empty;
    }

    // One number holds the three counts as digits: 2 enemies, 1 starbase and 5 stars give 215.
    Galaxy[QuadrantRow - 1][QuadrantCol - 1] =
        100 * here.GressiksHere + 10 * here.StarbasesHere + here.StarsHere;
    // A miss and a star lead here too, so a torpedo that hits nothing still draws return fire.
    GressiksFire();
}
