// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameCodes.h"
#include "TextScreen.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The blocks of text on the screens beside the sector view, each written from plain
// values in one place: the game's scans and reports write them, and the instructions'
// samples of them are written the same way.

// The alert line of a combat area.
void WriteRedAlert(RTextScreen& alert);

// The quadrant codes of a long-range scan, row by row, the ship's quadrant in the middle;
// none where the scan looks past the edge of the galaxy.
using RLongRangeCodes = std::array<std::array<std::optional<int>, 3>, 3>;
// The scan puts a colon before each of its cells; the instructions' sample, more
// compact, only before the first.
enum class RLongRangeColons { BeforeEachCell, BeforeFirstCell };
// The long-range scan around quadrant (row, col), after what the screen shows already.
void WriteLongRangeScan(RTextScreen& screen, int row, int col, const RLongRangeCodes& codes,
                        RLongRangeColons colons);

// A line of a block, in its colour.
struct RScreenLine {
    QString Text;
    RColour Colour;
};
void WriteLines(RTextScreen& screen, const QList<RScreenLine>& lines);

// The damage report: a heading, then each device's name and state of repair, red while
// damaged.
QList<RScreenLine> DamageReportLines(const std::array<QString, Devices::Count>& names,
                                     const std::array<double, Devices::Count>& states);

// The condition of a combat area, as the status block shows it.
inline const QString RedCondition = QStringLiteral(" *RED*");

// What the status block beside the sector view shows.
struct RShortStatus {
    QString QuadrantName;
    double Stardate = 0;
    QString Condition;
    RColour ConditionColour = Colours::White;
    int QuadrantRow = 0;
    int QuadrantCol = 0;
    int SectorRow = 0;
    int SectorCol = 0;
    double TotalEnergy = 0;
    int Torpedoes = 0;
    double Shields = 0;
};
// The status block, after what the screen shows already.
void WriteShortStatus(RTextScreen& status, const RShortStatus& values);
