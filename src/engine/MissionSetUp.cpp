// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"
#include "TextFormat.h"

#include <cmath>

namespace {

// Starts a mission: SetUpMission gives the ship, its devices and the clock their opening values,
// then GenerateGalaxy fills the 8 by 8 chart and ReportOrders announces the result. The order
// matters, because GenerateGalaxy adds to enemy and starbase counters that must already be zero,
// and the orders print those totals. The course table holds row and column steps, and its last
// entry repeats the first so that CourseStep can blend from course 8 back round to 1.
constexpr std::array<std::array<double, 2>, 9> WholeCourseSteps = {{
    {0, 1},
    {-1, 1},
    {-1, 0},
    {-1, -1},
    {0, -1},
    {1, -1},
    {1, 0},
    {1, 1},
    {0, 1},
}};

// Tests the rarest case first, since a draw of 0.99 passes all three thresholds. With even draws
// from 0 to 1, 80% of quadrants get no enemy, 15% one, 3% two and 2% three.
int EnemiesFromDraw(double r) {
    if (r > 0.98)
        return 3;
    if (r > 0.95)
        return 2;
    if (r > 0.8)
        return 1;
    return 0;
}

} // namespace

void RQuorvex::SetUpMission() {
    Stardate = std::floor(Random() * 20 + 20) * 100;
    StartStardate = Stardate;
    MissionLength = 30;
    Docked = 0;
    InitialEnergy = 3000;
    Energy = 3000;
    Torpedoes = 10;
    InitialTorpedoes = 10;
    GressikEnergy = 200;
    Shields = 0;
    QuadrantRow = RandomSector();
    QuadrantCol = RandomSector();
    SectorRow = RandomSector();
    SectorCol = RandomSector();
    CourseVectors = WholeCourseSteps;
    DeviceDamage.fill(0);
    DeviceNames.clear();
    // DeviceName cuts this run of text every 12 characters, so each name must be exactly that
    // wide.
    for (QStringView name : Devices::Names)
        DeviceNames += name;
    RomanNumerals = QStringLiteral("III");
    RegionNames = QStringLiteral("ANTARES.SIRIUS.RIGEL.DENEB.PROCYON.CAPELLA.VEGA."
                                 "BETELGEUSE.CANOPUS.ALDEBARAN.ALTAIR.REGULUS."
                                 "SAGITTARIUS.ARCTURUS.POLLUX.SPICA.");
    StarbasesLeft = 0;
    GressiksLeft = 0;

    GalaxyMapList.clear();
    WriteGalaxyMap(false);
    Host.SetMapLabel(GalaxyMapList.join(u'\n'));
    GalaxyMapList.clear();

    GenerateGalaxy();
    ReportOrders();
}

void RQuorvex::GenerateGalaxy() {
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            const int enemies = EnemiesFromDraw(Random());
            const int starbases = Random() > 0.96 ? 1 : 0;
            const int stars = static_cast<int>(Random() * 8 + 1);
            // One decimal digit for each kind: 2 enemies, 1 starbase and 5 stars give 215.
            Galaxy[row][col] = enemies * 100 + starbases * 10 + stars;
            GalaxyRecord[row][col] = 0;
            GressiksLeft += enemies;
            StarbasesLeft += starbases;
        }
    }
    // The enemy the starbase guarantee may add below is not counted at the start.
    GressiksAtStart = GressiksLeft;
    if (StarbasesLeft < 1) {
        StarbasesLeft = 1;
        int& code = Galaxy[5][2];
        if (code < 200) {
            code += 100;
            ++GressiksLeft;
        }
        // The tens digit is 0 here, since no quadrant has a starbase, so adding 10 cannot carry:
        // 104 became 204 above and is 214 now.
        code += 10;
    }
}

void RQuorvex::ReportOrders() {
    const bool several = StarbasesLeft > 1;
    const QStringList orders = {
        QStringLiteral("YOUR ORDERS ARE AS FOLLOWS:"),
        QStringLiteral("  DESTROY THE %1 GRESSIK WARSHIPS WHICH HAVE INVADED").arg(GressiksLeft),
        QStringLiteral(" THE GALAXY BEFORE THEY CAN ATTACK VELLACORD"),
        QStringLiteral(" HEADQUARTERS ON STARDATE %1; THIS GIVES YOU %2 DAYS.")
            .arg(ShortestDecimal(StartStardate + MissionLength), ShortestDecimal(MissionLength)),
        QStringLiteral(" THERE%1%2 STARBASE%3 IN THE GALAXY FOR RESUPPLYING")
            .arg(several ? QStringLiteral(" ARE ") : QStringLiteral(" IS "))
            .arg(StarbasesLeft)
            .arg(several ? QStringLiteral("S") : QString()),
        QStringLiteral(" YOUR SHIP."),
    };
    for (const QString& line : orders)
        Report(line, Colours::White, false, true);
}
