// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"
#include "SideScreens.h"
#include "TextFormat.h"

namespace {

// A label of the logged scan's status column: nine blanks, the words, blanks up to 26.
QString StatusLabel(const char* words) {
    return (QString(9, u' ') + QLatin1String(words)).leftJustified(26, u' ');
}

} // namespace

// Gives the text to the right of a logged map row. Row 1 has none, and the labels are padded to
// one width so that the values start in the same column.
QString RQuorvex::StatusText(int row) const {
    switch (row) {
    case 2:
        return StatusLabel("STARDATE") + Fmt("%6.1f", Stardate);
    case 3:
        return StatusLabel("CONDITION") + Condition;
    case 4:
        return StatusLabel("QUADRANT") + Fmt(" (%d,%d)", QuadrantRow, QuadrantCol);
    case 5:
        return StatusLabel("SECTOR") + Fmt(" (%d,%d)", SectorRow, SectorCol);
    case 6:
        return StatusLabel("TOTAL ENERGY") + Fmt("%6.1f", Energy + Shields);
    case 7:
        return StatusLabel("PHOTON TORPEDOES") + Fmt("%6d", Torpedoes);
    case 8:
        return StatusLabel("SHIELDS") + Fmt("%6.1f", Shields);
    default:
        return {};
    }
}

void RQuorvex::ShortRangeScan(int dockingTest) {
    const int gressiksHere = QuadrantContents().GressiksHere;
    Host.SetSectorViewShown(false);
    // Must come before the sound and the status output, which use the Condition it sets. Without
    // the test, the condition and docking state of an earlier scan still hold.
    if (dockingTest == 1)
        ReportCondition(gressiksHere);
    Host.SendSoundState(Condition == RedCondition ? SoundStates::RedAlert : SoundStates::ShipHum);

    // Damaged sensors end the scan here, so SectorCodes and the galactic record keep their old
    // contents, while a docking found above has already taken effect.
    if (DeviceDamage[Devices::ShortRangeSensors] < 0) {
        Report(QString(), Colours::White, false, false);
        Report(QStringLiteral("*** SHORT RANGE SENSORS ARE OUT ***"), Colours::White, false, false);
        Report(QString(), Colours::White, false, false);
        Host.SetSectorViewShown(true);
        Host.Screen(RScreen::Status).Deactivate();
        Host.DeactivateSectorView();
        return;
    }

    Host.Screen(RScreen::Status).Activate();
    // Also refreshes SectorCodes from the map, so it has to run before the sector view is shown
    // again.
    LogSectorScan();
    GalaxyRecord[QuadrantRow - 1][QuadrantCol - 1] = Galaxy[QuadrantRow - 1][QuadrantCol - 1];
    ShowShortStatus();
    Host.SetSectorViewShown(true);
    Host.ActivateSectorView();
}

void RQuorvex::ReportCondition(int gressiksHere) {
    Docked = 0;
    // Looks at the ship's sector and its neighbours, diagonals included. The bounds test is needed
    // because Locate does not stop at the edge: sector 2,0 would give position 22, which is sector
    // 1,8.
    for (int i = SectorRow - 1; i <= SectorRow + 1 && !Docked; ++i)
        for (int j = SectorCol - 1; j <= SectorCol + 1 && !Docked; ++j)
            if (i >= 1 && i <= 8 && j >= 1 && j <= 8 && SectorHolds(i, j, QStringLiteral(">!<")))
                Docked = 1;

    RTextScreen& alert = Host.Screen(RScreen::Alert);
    // Docking is tested first and so outranks enemies in the quadrant: energy and torpedoes are
    // refilled and the shields go to zero.
    if (Docked) {
        Condition = QStringLiteral("DOCKED");
        Energy = InitialEnergy;
        Torpedoes = InitialTorpedoes;
        Report(QStringLiteral("SHIELDS DROPPED FOR DOCKING PURPOSES"), Colours::White, false, true);
        Shields = 0;
        ConditionColour = Colours::Green;
    } else if (gressiksHere > 0) {
        Condition = RedCondition;
        ConditionColour = Colours::Red;
        alert.ClearScreen();
        WriteRedAlert(alert);
    } else if (Energy < InitialEnergy * 0.1) {
        Condition = QStringLiteral("YELLOW");
        ConditionColour = Colours::Yellow;
        alert.ClearScreen();
    } else {
        Condition = QStringLiteral(" GREEN");
        ConditionColour = Colours::Green;
        alert.ClearScreen();
    }
}

void RQuorvex::LogSectorScan() {
    SeparatorLine = QString(33, u'-');
    Report(SeparatorLine, Colours::White, false, false);
    for (int r = 1; r <= 8; ++r) {
        const QString& part = SectorMap[(r - 1) / 3];
        // Row 5 is the second row of part 1, so its text starts at character 25.
        const int rowStart = 24 * ((r - 1) % 3) + 1;
        QString line;
        for (int c = 1; c <= 8; ++c) {
            const QString sector = CopyText(part, rowStart + 3 * (c - 1), 3);
            // Each sector takes four characters with its leading blank, so the status text follows
            // after 32.
            line += u' ' + sector;
            SetSectorCode(r - 1, c - 1, sector);
        }
        line += StatusText(r);
        Report(line, Colours::White, false, false);
    }
    Report(SeparatorLine, Colours::White, false, false);
    Report(QString(), Colours::White, false, false);
}

// Reads the fields as they are now, so any change of condition, energy or shields must be made
// before the call.
void RQuorvex::ShowShortStatus() {
    RTextScreen& status = Host.Screen(RScreen::Status);
    status.ClearScreen();
    WriteShortStatus(status, {.QuadrantName = QuadrantName,
                              .Stardate = Stardate,
                              .Condition = Condition,
                              .ConditionColour = ConditionColour,
                              .QuadrantRow = QuadrantRow,
                              .QuadrantCol = QuadrantCol,
                              .SectorRow = SectorRow,
                              .SectorCol = SectorCol,
                              .TotalEnergy = Energy + Shields,
                              .Torpedoes = Torpedoes,
                              .Shields = Shields});
}
