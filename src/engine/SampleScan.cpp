// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"
#include "SideScreens.h"

namespace {

// Blanks the sector view and, when asked, paints a fixed example quadrant with the same cell
// setter and screen writers the real scan uses. The view is hidden while its codes change and
// shown again at the end. On the game object this touches SectorCodes and Shields; the map
// strings, the ship's position and the condition stay as they were.
struct SampleSector {
    int Row;
    int Col;
    const char16_t* Symbol;
};

// The instructions' sample quadrant, rows and columns counted from 1.
constexpr SampleSector SampleQuadrant[] = {
    {3, 2, u"<*>"}, {5, 5, u">!<"}, {7, 8, u" * "}, {7, 3, u" * "},
    {4, 4, u" * "}, {5, 2, u" * "}, {7, 6, u"+++"}, {6, 3, u"+++"},
};

// Gives the ship's glow in the sample the brightness of these shields.
constexpr double SampleShields = 1200;

} // namespace

void RQuorvex::ShowSampleScan(bool withSample) {
    Host.SetSectorViewShown(false);
    // Three blanks match no symbol in SetSectorCode, so every cell becomes Empty; the sample then
    // fills eight of them.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            SetSectorCode(i, j, QStringLiteral("   "));

    if (withSample) {
        WriteRedAlert(Host.Screen(RScreen::Alert));
        RTextScreen& status = Host.Screen(RScreen::Status);
        status.Activate();
        for (const SampleSector& sector : SampleQuadrant)
            SetSectorCode(sector.Row - 1, sector.Col - 1, QString::fromUtf16(sector.Symbol));
        // These values must agree with the table: the ship's symbol stands at sector 3,2.
        WriteShortStatus(status, {.QuadrantName = QStringLiteral("CAPELLA I"),
                                  .Stardate = 2300,
                                  .Condition = RedCondition,
                                  .ConditionColour = Colours::Red,
                                  .QuadrantRow = 3,
                                  .QuadrantCol = 5,
                                  .SectorRow = 3,
                                  .SectorCol = 2,
                                  .TotalEnergy = 2980,
                                  .Torpedoes = 7,
                                  .Shields = SampleShields});
        Shields = SampleShields;
    }

    Host.SetSectorViewShown(true);
    Host.ActivateSectorView();
}
