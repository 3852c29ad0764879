// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"
#include "TextFormat.h"

namespace {

// A name centred in a field of 20 characters for the region-name map.
QString CentredInTwenty(const QString& name) {
    // The division rounds down, so an odd blank goes to the right: a name of 7 characters gets 6
    // blanks before it and 7 after.
    const int pad = (20 - static_cast<int>(name.size())) / 2;
    // Adding 20 blanks before the cut makes the result exactly 20 characters; a longer name gives
    // a negative pad, taken as 0, and loses its end.
    return (QString(std::max(pad, 0), u' ') + name + QString(20, u' ')).left(20);
}

} // namespace

// With record true the codes of GalaxyRecord go to Report; with false the region names are added
// to GalaxyMapList, 19 lines a call, behind whatever the list already holds.
void RQuorvex::WriteGalaxyMap(bool record) {
    if (record) {
        const auto log = [this](const QString& line) {
            Report(line, Colours::White, false, false);
        };
        log(Fmt("COMPUTER RECORD OF GALAXY FOR QUADRANT %d,%d:", QuadrantRow, QuadrantCol));
        log(QStringLiteral("     1     2     3     4     5     6     7     8"));
        // The three map layouts share this field, so each sets its own cell width before using it.
        MapSeparatorLine = QStringLiteral("   ----- ----- ----- ----- ----- ----- ----- -----");
        log(MapSeparatorLine);
        for (int row = 1; row <= 8; ++row) {
            QString line = QString::number(row);
            for (int col = 1; col <= 8; ++col) {
                const int code = GalaxyRecord[row - 1][col - 1];
                // Padding keeps each cell six characters wide under its heading: a code of 5
                // prints as 005.
                line += code <= 0 ? QStringLiteral("   ###") : Fmt("   %03d", code);
            }
            log(line);
            log(MapSeparatorLine);
        }
        return;
    }

    GalaxyMapList.append(QStringLiteral("               THE GALAXY MAP"));
    GalaxyMapList.append(QStringLiteral("    1    2    3    4    5    6    7    8"));
    MapSeparatorLine = QStringLiteral("   ---  ---  ---  ---  ---  ---  ---  ---");
    GalaxyMapList.append(MapSeparatorLine);
    for (int row = 1; row <= 8; ++row) {
        MakeQuadrantName(row, 1, true);
        // Copied now, because the next MakeQuadrantName call replaces QuadrantName. Each half of
        // the line spans four columns of five characters.
        const QString left = CentredInTwenty(QuadrantName);
        MakeQuadrantName(row, 5, true);
        GalaxyMapList.append(QStringLiteral("   ") + left + CentredInTwenty(QuadrantName));
        GalaxyMapList.append(MapSeparatorLine);
    }
}

void RQuorvex::ShowGalacticRecord() {
    RTextScreen& screen = Host.Screen(RScreen::Galaxy);
    screen.ClearScreen();
    screen.WriteLine(QStringLiteral("COMPUTER RECORD OF GALAXY"), Colours::White);
    screen.WriteLine(QString(), Colours::White);
    screen.WriteLine(QStringLiteral("    1   2   3   4   5   6   7   8"), Colours::White);
    MapSeparatorLine = QStringLiteral("   --- --- --- --- --- --- --- ---");
    screen.WriteLine(MapSeparatorLine, Colours::White);
    for (int row = 1; row <= 8; ++row) {
        screen.WriteText(u' ' + QString::number(row), Colours::White);
        for (int col = 1; col <= 8; ++col) {
            const int code = GalaxyRecord[row - 1][col - 1];
            const QString cell = code <= 0 ? QStringLiteral(" ###") : Fmt(" %03d", code);
            // Written cell by cell because the colour can change with each one; the empty
            // WriteLine after the loop ends the row.
            screen.WriteText(cell, RecordCellColour(row, col, code));
        }
        screen.WriteLine(QString(), Colours::White);
        screen.WriteLine(MapSeparatorLine, Colours::White);
    }
}
