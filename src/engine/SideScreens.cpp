// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SideScreens.h"

#include "RQuorvex.h"
#include "TextFormat.h"

// Lays out the text of the side screens from plain values, without reading the game object. The
// writers add at the cursor and neither clear nor activate a screen, so that is left to the
// caller, as ShowShortStatus does before WriteShortStatus. Real scans and the instructions' sample
// quadrant share the alert and status writers.
void WriteRedAlert(RTextScreen& alert) {
    alert.WriteText(QStringLiteral(" COMBAT AREA    CONDITION RED"), Colours::Red);
}

void WriteLongRangeScan(RTextScreen& screen, int row, int col, const RLongRangeCodes& codes,
                        RLongRangeColons colons) {
    // Three cells of six characters (colon, blank, three digits, blank) and the closing colon make
    // 19.
    const QString dots(19, u'.');
    screen.WriteLine(QStringLiteral("LONG RANGE SENSOR"), Colours::White);
    screen.WriteLine(QString(), Colours::White);
    screen.WriteLine(Fmt("QUADRANT %d,%d", row, col), Colours::White);
    screen.WriteLine(dots, Colours::White);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        for (std::size_t j = 0; j < codes[i].size(); ++j) {
            if (j == 0 || colons == RLongRangeColons::BeforeEachCell)
                screen.WriteText(QStringLiteral(": "), Colours::White);
            // A cell without a code gets four blanks, the width of a printed code such as "003 ",
            // so the columns stay aligned. The middle cell is the ship's quadrant and is coloured
            // as such.
            if (const std::optional<int> code = codes[i][j])
                screen.WriteText(Fmt("%03d ", *code),
                                 RQuorvex::QuadrantCodeColour(*code, i == 1 && j == 1));
            else
                screen.WriteText(QString(4, u' '), Colours::White);
        }
        screen.WriteLine(QStringLiteral(":"), Colours::White);
        screen.WriteLine(dots, Colours::White);
    }
}

void WriteLines(RTextScreen& screen, const QList<RScreenLine>& lines) {
    for (const RScreenLine& line : lines)
        screen.WriteLine(line.Text, line.Colour);
}

// Names and states are matched by device index. Damage is judged by the sign of the state itself,
// not the rounded text: -0.0004 prints as zero but is still marked DAMAGED, while exactly 0 is
// not.
QList<RScreenLine> DamageReportLines(const std::array<QString, Devices::Count>& names,
                                     const std::array<double, Devices::Count>& states) {
    QList<RScreenLine> lines = {{QStringLiteral("DEVICE         STATE OF REPAIR"), Colours::White}};
    for (int i = 0; i < Devices::Count; ++i) {
        const bool damaged = states[i] < 0;
        lines.append({names[i] + Fmt("  %6.3f", states[i]) +
                          (damaged ? QStringLiteral(" DAMAGED") : QString()),
                      damaged ? Colours::Red : Colours::White});
    }
    return lines;
}

void WriteShortStatus(RTextScreen& status, const RShortStatus& values) {
    status.WriteLine(values.QuadrantName, Colours::White);
    status.WriteLine(Fmt("STARDATE     %6.1f", values.Stardate), Colours::White);
    // Written in two pieces because the label is white and the value has its own colour; WriteText
    // leaves the line open for the value.
    status.WriteText(QStringLiteral("CONDITION    "), Colours::White);
    status.WriteLine(values.Condition, values.ConditionColour);
    status.WriteLine(Fmt("QUADRANT      (%d,%d)", values.QuadrantRow, values.QuadrantCol),
                     Colours::White);
    status.WriteLine(Fmt("SECTOR        (%d,%d)", values.SectorRow, values.SectorCol),
                     Colours::White);
    status.WriteLine(Fmt("TOTAL ENERGY %6.1f", values.TotalEnergy), Colours::White);
    status.WriteLine(Fmt("TORPEDOES    %6d", values.Torpedoes), Colours::White);
    status.WriteLine(Fmt("SHIELDS      %6.1f", values.Shields), Colours::White);
}
