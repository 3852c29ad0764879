// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"
#include "TextFormat.h"

namespace {

// The map part holding sector (row, col) and the sector's 1-based position in it.
struct MapPosition {
    int Part;
    int Position;
};

// The formula counts characters from 1 across all eight rows, 24 to a row; each part holds three
// rows, so 72 is taken off per part. Sector 4,1 gives 73, which is part 1, position 1.
MapPosition Locate(int row, int col) {
    const int position = 24 * row + 3 * col - 26;
    if (position <= 72)
        return {0, position};
    if (position <= 144)
        return {1, position - 72};
    return {2, position - 144};
}

} // namespace

void RQuorvex::InsertAtSector(int row, int col, const QString& symbol) {
    const auto [part, p] = Locate(row, col);
    QString& text = SectorMap[part];
    // Cuts out three characters and puts the symbol in their place, so the symbol must be three
    // characters wide or every later sector of the part shifts.
    text = CopyText(text, 1, p - 1) + symbol + CopyText(text, p + 3, text.size());
}

bool RQuorvex::SectorHolds(int row, int col, const QString& symbol) const {
    const auto [part, p] = Locate(row, col);
    return CopyText(SectorMap[part], p, 3) == symbol;
}

// Draws the row before the column and repeats until a sector is blank, so the quadrant must have
// one free.
std::pair<int, int> RQuorvex::FindEmptySector() {
    for (;;) {
        const int row = RandomSector();
        const int col = RandomSector();
        if (SectorHolds(row, col, QStringLiteral("   ")))
            return {row, col};
    }
}

void RQuorvex::SetSectorCode(int i, int j, const QString& symbol) {
    int code = SectorContents::Empty;
    if (symbol == u"<*>")
        code = SectorContents::Ship;
    else if (symbol == u"+++")
        code = SectorContents::Gressik;
    else if (symbol == u">!<")
        code = SectorContents::Starbase;
    else if (symbol == u" * ")
        code = SectorContents::Star;
    SectorCodes[i][j] = code;
}
