// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A click on the sector view, turned into the order a player would type for it.
#include "RQuorvex.h"
#include "TextFormat.h"

std::optional<RSectorOrder> RQuorvex::SectorOrder(int row, int col) const {
    if (Step != Steps::WaitingForCommand || row < 1 || row > 8 || col < 1 || col > 8)
        return std::nullopt;
    if (row == SectorRow && col == SectorCol)
        return std::nullopt;
    double direction = 0;
    double distance = 0;
    DirectionAndDistance(row, col, SectorRow, SectorCol, direction, distance);
    const QString course = Fmt("%5.3f", direction);
    // The map, not the picture: an explosion's last frame stays on an empty sector.
    if (SectorHolds(row, col, QStringLiteral("+++")) && CommandEnabled(RCommandButton::Tor))
        return RSectorOrder{RCommandButton::Tor, course, {}};
    // One warp unit is eight sectors along the longer leg, as on the BAS page; a move into
    // an occupied sector would end early with a crew report, so it ends beside it.
    const int sectors = static_cast<int>(LargerMagnitude(row - SectorRow, col - SectorCol)) -
                        (SectorHolds(row, col, QStringLiteral("   ")) ? 0 : 1);
    if (sectors < 1 || !CommandEnabled(RCommandButton::Nav))
        return std::nullopt;
    return RSectorOrder{RCommandButton::Nav, course, Fmt("%.3f", sectors * 0.125)};
}
