// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"
#include "TextFormat.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Takes the ship from a typed course and warp to its new place. NavigationCommandInput refuses bad
// input, so Navigate can rely on a course from 1 to just under 9 and a warp above 0 and at most 8.
// Navigate lets the enemies shift and fire, mends devices, then advances sector by sector. When a
// step leaves the quadrant, LeaveQuadrant works out the end point and decides whether the ship
// crosses, stays or is held at the perimeter. Step carries the outcome, and a negative value after
// enemy fire stops the move.
int Nearest(double x) {
    return static_cast<int>(std::floor(x + 0.5));
}

bool InQuadrant(int row, int col) {
    return row >= 1 && row <= 8 && col >= 1 && col <= 8;
}

// A function rather than a global, which would be built before the program starts: the
// literal's QString points at the text and allocates nothing.
QString EmptySector() {
    return QStringLiteral("   ");
}

} // namespace

// A typed course, 9 taken as 1; nothing for text that is not a course.
std::optional<double> RQuorvex::TypedCourse(const QString& typed) const {
    double course = ParseTypedReal(typed, 0);
    // Course 9 points the same way as 1, but CourseStep would look one entry past the table's end
    // for it.
    if (course == 9)
        course = 1;
    if (course < 1 || course > 9)
        return std::nullopt;
    return course;
}

// Fractional courses step linearly between the two whole courses around them.
std::pair<double, double> RQuorvex::CourseStep(double course) const {
    // Courses count from 1 and the table from 0. Course 2.5 blends entries 1 and 2, {-1, 1} and
    // {-1, 0}, into {-1, 0.5}: one row up and half a column right at each step.
    const int whole = static_cast<int>(std::floor(course));
    const double fraction = course - whole;
    const auto& from = CourseVectors[whole - 1];
    const auto& to = CourseVectors[whole];
    return {from[0] + (to[0] - from[0]) * fraction, from[1] + (to[1] - from[1]) * fraction};
}

std::optional<RNavigationOrder> RQuorvex::NavigationCommandInput(const QString& courseText,
                                                                 const QString& warpText) {
    const std::optional<double> course = TypedCourse(courseText);
    if (!course) {
        CrewReport(Crew::HelmOfficer,
                   QStringLiteral("  LT. OKIMA REPORT 'INCORRECT COURSE DATA, SIR!'"), QString(),
                   QString(), false);
        return std::nullopt;
    }
    const double warp = ParseTypedReal(warpText, -1);
    if (warp <= 0 || warp > 8) {
        CrewReport(Crew::ChiefEngineer,
                   QStringLiteral("  CHIEF ENGINEER BRODDEN REPORTS 'THE ENGINES WON'T"),
                   QStringLiteral("         TAKE WARP ") + warpText + QStringLiteral("!'"),
                   QString(), false);
        return std::nullopt;
    }
    if (DeviceDamage[Devices::WarpEngines] < 0 && warp > 0.2) {
        CrewReport(Crew::ChiefEngineer,
                   QStringLiteral("WARP ENGINES ARE DAMAGED.  MAXIMUM SPEED = WARP 0.2"), QString(),
                   QString(), false);
        return std::nullopt;
    }
    return RNavigationOrder{*course, warp};
}

void RQuorvex::Navigate(double course, double warp) {
    Step = Steps::AfterCommand;
    Report(QStringLiteral("[NAV]"), Colours::White, false, true);
    Report(Fmt("COURSE : %6.4f, WARP FACTOR : %6.4f", course, warp), Colours::White, false, true);
    // One warp is eight sectors, the width of a quadrant, and the result is rounded: warp 0.2
    // gives 1.6, so 2. Below warp 0.0625 the distance is 0 and the ship stays put.
    const int distance = static_cast<int>(std::floor(8 * warp + 0.5));

    // Only the distance is tested. The 10 further units that ManeuverEnergy takes may exceed what
    // is left, and the shields then pay.
    if (Energy - distance < 0) {
        CrewReport(Crew::ChiefEngineer,
                   QStringLiteral("ENGINEERING REPORTS 'INSUFFICIENT ENERGY AVAILABLE"),
                   QStringLiteral("   FOR MANEUVERING AT WARP ") + ShortestDecimal(warp) +
                       QStringLiteral("!'"),
                   QString(), true);
        if (Shields >= distance - Energy && DeviceDamage[Devices::ShieldControl] >= 0) {
            Report(QString(), Colours::White, false, true);
            Report(Fmt("DEFLECTOR CONTROL ROOM ACKNOWLEGES %6.1f UNITS", Shields), Colours::White,
                   false, true);
            Report(QStringLiteral("   OF ENERGY PRESENTLY DEPLOYED TO SHIELDS."), Colours::White,
                   false, true);
        }
        return;
    }

    for (GressikEntry& gressik : Gressiks) {
        if (gressik.Energy <= 0)
            continue;
        // Clearing the old sector first makes it a possible new place for the enemy. The ship is
        // still on the map, so its own sector is not empty.
        InsertAtSector(Nearest(gressik.Row), Nearest(gressik.Col), EmptySector());
        const auto [row, col] = FindEmptySector();
        gressik.Row = row;
        gressik.Col = col;
        InsertAtSector(row, col, QStringLiteral("+++"));
    }

    GressiksFire();
    if (Step < 0)
        return;
    RepairInFlight(warp);
    RandomDeviceEvent();

    // From here until "<*>" is put back the map shows no ship, and the starting sector counts as
    // free.
    InsertAtSector(SectorRow, SectorCol, EmptySector());
    const auto [rowStep, colStep] = CourseStep(course);
    const int startRow = SectorRow, startCol = SectorCol;
    int freeRow = startRow, freeCol = startCol;
    // The position keeps its fraction and is rounded only for the map. From row 4 on course 1.5
    // each step is -0.5, so y runs 3.5, 3, 2.5, 2 and the ship passes rows 4, 3, 3, 2.
    double y = SectorRow, x = SectorCol;
    for (int k = 1; k <= distance; ++k) {
        y += rowStep;
        x += colStep;
        SectorRow = Nearest(y);
        SectorCol = Nearest(x);
        if (!InQuadrant(SectorRow, SectorCol)) {
            // The quadrant is passed by value because LeaveQuadrant overwrites the members and
            // must still compare them with where the ship began.
            Step = LeaveQuadrant(startRow, startCol, distance, rowStep, colStep, QuadrantRow,
                                 QuadrantCol, {freeRow, freeCol});
            // After a crossing the old map is finished with: EnterQuadrant builds a fresh one and
            // places the ship, so nothing is drawn here.
            if (Step != Steps::WaitingForCommand)
                return;
            // Back in the starting quadrant on a sector the steps may not have reached: if
            // something is there, the ship stays on the last free sector it passed, so no
            // object of the map is overwritten.
            if (!SectorHolds(SectorRow, SectorCol, EmptySector())) {
                SectorRow = freeRow;
                SectorCol = freeCol;
                Report(Fmt("WARP ENGINES SHUT DOWN AT SECTOR %d,%d DUE TO BAD NAVIGATION",
                           SectorRow, SectorCol),
                       Colours::White, false, true);
            }
            break;
        }
        if (!SectorHolds(SectorRow, SectorCol, EmptySector())) {
            SectorRow = Nearest(y - rowStep);
            SectorCol = Nearest(x - colStep);
            Report(Fmt("WARP ENGINES SHUT DOWN AT SECTOR %d,%d DUE TO BAD NAVIGATION", SectorRow,
                       SectorCol),
                   Colours::White, false, true);
            break;
        }
        freeRow = SectorRow;
        freeCol = SectorCol;
    }

    InsertAtSector(SectorRow, SectorCol, QStringLiteral("<*>"));
    // The whole planned distance is charged, even when the engines shut down early.
    ManeuverEnergy(distance);
    // Time counts in whole tenths of a warp, up to one stardate: warp 0.25 takes 0.2 and warp 3
    // takes 1.
    Stardate += std::min(std::trunc(10 * warp) * 0.1, 1.0);
    Step = PastDeadline() ? Steps::MissionFailed : Steps::Rescan;
}

int RQuorvex::LeaveQuadrant(int startRow, int startCol, int distance, double rowStep,
                            double colStep, int startQuadrantRow, int startQuadrantCol,
                            std::pair<int, int> lastFreeSector) {
    // The end point in sectors of the whole galaxy.
    const double y = 8 * QuadrantRow + startRow + distance * rowStep;
    // Sectors run from 1 to 8, so 8 * quadrant + sector numbers them across the galaxy. From
    // quadrant 3, sector 6, eight steps of 1 reach 38, which is quadrant 4, sector 6.
    const double x = 8 * QuadrantCol + startCol + distance * colStep;
    QuadrantRow = static_cast<int>(std::floor(y / 8));
    QuadrantCol = static_cast<int>(std::floor(x / 8));
    SectorRow = Nearest(y - 8 * QuadrantRow);
    SectorCol = Nearest(x - 8 * QuadrantCol);
    // A multiple of 8 belongs to the quadrant before: 40 divides into quadrant 5, sector 0, and
    // becomes quadrant 4, sector 8.
    if (SectorRow == 0) {
        --QuadrantRow;
        SectorRow = 8;
    }
    if (SectorCol == 0) {
        --QuadrantCol;
        SectorCol = 8;
    }

    // The galactic perimeter holds the ship on the outermost sector of the outermost quadrant.
    bool atPerimeter = false;
    // Quadrants and sectors share the range 1 to 8, so one number sets both: quadrant 9, sector 3
    // becomes 8 and 8. Row and column are held separately, so the ship can still move along the
    // edge.
    const auto holdAtPerimeter = [&atPerimeter](int& quadrant, int& sector) {
        if (quadrant < 1 || quadrant > 8) {
            quadrant = sector = quadrant < 1 ? 1 : 8;
            atPerimeter = true;
        }
    };
    holdAtPerimeter(QuadrantRow, SectorRow);
    holdAtPerimeter(QuadrantCol, SectorCol);
    const bool inStartQuadrant = QuadrantRow == startQuadrantRow && QuadrantCol == startQuadrantCol;
    if (atPerimeter) {
        // Held in the starting quadrant on a sector the steps never reached, where something
        // stands: the ship stays on the last free sector it passed, and the engineer's report
        // names that one.
        if (inStartQuadrant && !SectorHolds(SectorRow, SectorCol, EmptySector()))
            std::tie(SectorRow, SectorCol) = lastFreeSector;
        CrewReport(Crew::CommunicationsOfficer,
                   QStringLiteral("LT. NAVESH REPORTS MESSAGE FROM HALCYRON COMMAND:"),
                   QStringLiteral("  'PERMISSION TO ATTEMPT CROSSING OF GALACTIC PERIMETER"),
                   QStringLiteral("   IS HEREBY *DENIED*.  SHUT DOWN YOUR ENGINES.'"), true);
        Report(QString(), Colours::White, false, true);
        Report(QStringLiteral("CHIEF ENGINEER BRODDEN REPORTS 'WARP ENGINES SHUT DOWN"),
               Colours::White, false, true);
        Report(Fmt("       AT SECTOR %d,%d OF QUADRANT %d,%d.'", SectorRow, SectorCol, QuadrantRow,
                   QuadrantCol),
               Colours::White, false, true);
        if (PastDeadline())
            return Steps::MissionFailed;
    }
    // Still in the starting quadrant: the move ends there, and sets the step itself.
    if (inStartQuadrant)
        return Steps::WaitingForCommand;

    // Crossing into another quadrant takes one stardate, whatever the warp factor.
    Stardate += 1;
    if (PastDeadline()) {
        Step = Steps::MissionFailed;
        return Steps::MissionFailed;
    }
    // Navigate returns at once after a crossing, so the energy is charged here; a ship that stays
    // in its quadrant pays in Navigate instead.
    ManeuverEnergy(distance);
    return Steps::NewQuadrant;
}

// The shields cover an overdraft: with 5 energy, 20 shields and distance 3, Energy drops to -8,
// Shields to 12, and Energy ends at 0.
void RQuorvex::ManeuverEnergy(int distance) {
    Energy -= distance + 10;
    if (Energy >= 0)
        return;
    Report(QStringLiteral("SHIELD CONTROL SUPPLIED ENERGY TO COMPLETE THE MANEUVER."),
           Colours::White, false, true);
    Shields = std::max(Shields + Energy, 0.0);
    Energy = 0;
}

// Damaged devices mend by the warp factor, at most one unit a move.
void RQuorvex::RepairInFlight(double warp) {
    const double repair = std::min(warp, 1.0);
    bool reported = false;
    for (int i = 0; i < Devices::Count; ++i) {
        if (DeviceDamage[i] >= 0)
            continue;
        DeviceDamage[i] += repair;
        if (DeviceDamage[i] < 0)
            continue;
        if (!reported) {
            Host.PlayCue(Cues::RepairChime);
            Report(QStringLiteral("DAMAGE CONTROL REPORT:"), Colours::Green, false, true);
            reported = true;
        }
        Report(DeviceName(i) + QStringLiteral(" REPAIR COMPLETED"), Colours::Green, false, true);
        if (i == Devices::LongRangeSensors)
            LongRangeScan();
    }
}

// One move in five may damage a device or improve its state of repair.
void RQuorvex::RandomDeviceEvent() {
    if (Random() > 0.2)
        return;
    const int device = static_cast<int>(std::floor(Devices::Count * Random()));
    // Kept from before the change, so that the long-range screen goes dark or is scanned afresh
    // only when the device crosses between working and broken.
    const bool damagedBefore = DeviceDamage[device] < 0;
    if (Random() < 0.6) {
        Host.PlayCue(Cues::DeviceDamaged);
        // Takes off 1 to 6 units. The other branch adds 1 to 4, so a badly damaged device may
        // improve and still be broken.
        DeviceDamage[device] -= 5 * Random() + 1;
        Report(QStringLiteral("DAMAGE CONTROL REPORT:"), Colours::Red, false, true);
        Report(DeviceName(device) + QStringLiteral(" DAMAGED"), Colours::Red, false, true);
        if (device == Devices::LongRangeSensors && !damagedBefore &&
            DeviceDamage[Devices::LongRangeSensors] < 0)
            Host.Screen(RScreen::LongRange).Deactivate();
    } else {
        Host.PlayCue(Cues::RepairChime);
        DeviceDamage[device] += 3 * Random() + 1;
        Report(QStringLiteral("DAMAGE CONTROL REPORT:"), Colours::Green, false, true);
        Report(DeviceName(device) + QStringLiteral(" STATE OF REPAIR IMPROVED"), Colours::Green,
               false, true);
        if (device == Devices::LongRangeSensors && damagedBefore &&
            DeviceDamage[Devices::LongRangeSensors] >= 0)
            LongRangeScan();
    }
}
