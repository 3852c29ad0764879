// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"
#include "SideScreens.h"
#include "TextFormat.h"

// Scans the quadrants around the ship: codes are read from Galaxy, copied into GalaxyRecord for
// the computer's maps, then shown on the long-range screen and reported line by line. With the
// sensors damaged, the screen is switched off and the record stays as it was. The colour rules for
// quadrant codes are kept here too.
void RQuorvex::LongRangeScan() {
    RTextScreen& screen = Host.Screen(RScreen::LongRange);
    if (DeviceDamage[Devices::LongRangeSensors] < 0) {
        Report(QStringLiteral("LONG RANGE SENSORS ARE INOPERABLE"), Colours::White, false, false);
        screen.Deactivate();
        Step = Steps::UpdateButtons;
        return;
    }

    screen.Activate();
    // As wide as a reported row: three codes of 3 characters and 10 characters of colons and
    // blanks.
    SeparatorLine = QString(19, u'.');
    Report(Fmt("LONG RANGE SENSOR SCAN FOR QUADRANT %d,%d", QuadrantRow, QuadrantCol),
           Colours::White, false, false);
    Report(SeparatorLine, Colours::White, false, false);

    RLongRangeCodes codes;
    // The ship's quadrant is the middle cell; from quadrant 1,1 the first row and first column
    // fall outside the galaxy and stay blank.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            codes[i][j] = RecordForScan(QuadrantRow - 1 + i, QuadrantCol - 1 + j);
    screen.ClearScreen();
    WriteLongRangeScan(screen, QuadrantRow, QuadrantCol, codes, RLongRangeColons::BeforeEachCell);

    for (const auto& row : codes) {
        QStringList cells;
        for (const std::optional<int>& code : row)
            cells.append(code ? Fmt("%03d", *code) : QString(3, u' '));
        Report(QStringLiteral(": ") + cells.join(QStringLiteral(" : ")) + QStringLiteral(" :"),
               Colours::White, false, false);
        Report(SeparatorLine, Colours::White, false, false);
    }
    Step = Steps::UpdateButtons;
}

// Records a quadrant the scan sees and returns its code; none outside the galaxy.
std::optional<int> RQuorvex::RecordForScan(int row, int col) {
    // Must come before the lookup, as the scan asks for rows and columns from 0 to 9.
    if (row < 1 || row > 8 || col < 1 || col > 8)
        return std::nullopt;
    const int code = Galaxy[row - 1][col - 1];
    GalaxyRecord[row - 1][col - 1] = code;
    return code;
}

RColour RQuorvex::RecordCellColour(int row, int col, int code) const {
    return QuadrantCodeColour(code, row == QuadrantRow && col == QuadrantCol);
}

// The hundreds count enemies and the tens starbases, so the larger test comes first: 113 is red
// despite its starbase, 14 green, 5 white. The ship's own quadrant is cyan whatever it holds.
RColour RQuorvex::QuadrantCodeColour(int code, bool shipsQuadrant) {
    if (shipsQuadrant)
        return Colours::Cyan;
    if (code >= 100)
        return Colours::Red;
    if (code >= 10)
        return Colours::Green;
    return Colours::White;
}
