// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"
#include "TextFormat.h"

#include <cmath>

// Derives names and counts from the chart and the packed name strings. Row 3, column 6 picks entry
// 5, CAPELLA, and numeral 6 - 4, giving CAPELLA II; columns 1 to 4 use the entry before.
void RQuorvex::MakeQuadrantName(int row, int col, bool withoutNumeral) {
    const QString region = RegionNames.split(u'.').value(2 * (row - 1) + (col <= 4 ? 0 : 1));
    QString numeral;
    if (!withoutNumeral) {
        const int n = col <= 4 ? col : col - 4;
        numeral = n == 4 ? QStringLiteral("IV") : CopyText(RomanNumerals, 1, n);
    }
    QuadrantName = region + u' ' + numeral;
}

QuadrantCounts RQuorvex::QuadrantContents() const {
    // Whole-number digits: a decimal fraction would lose the starbase digit of codes like 410.
    const int code = Galaxy[QuadrantRow - 1][QuadrantCol - 1];
    // 318 splits into 3 enemies, 1 starbase and 8 stars.
    return {code / 100, code / 10 % 10, code % 10};
}

double RQuorvex::GressikDistance(int i) const {
    const GressikEntry& gressik = Gressiks[i];
    return std::sqrt(std::pow(gressik.Row - SectorRow, 2) + std::pow(gressik.Col - SectorCol, 2));
}

QString RQuorvex::DeviceName(int i) const {
    // Character positions count from 1, so device 2 starts at 25.
    return CopyText(DeviceNames, 12 * i + 1, 12);
}
