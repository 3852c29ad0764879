// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"
#include "TextFormat.h"

// Checks a typed shield level and applies it by moving energy between the ship's store and its
// shields. The number is the new level, not an addition, so its limit is the sum of both.
std::optional<double> RQuorvex::ShieldCommandInput(const QString& typed) const {
    const double units = ParseTypedReal(typed, 0);
    if (units < 0 || units > Energy + Shields)
        return std::nullopt;
    return units;
}

void RQuorvex::SetShields(double units) {
    Step = Steps::UpdateButtons;
    Report(QStringLiteral("[SHE]"), Colours::White, false, true);
    Report(Fmt("NUMBER OF UNITS TO SHIELDS: %6.1f", units), Colours::White, false, true);
    if (Shields == units) {
        Report(QStringLiteral("(SHIELDS UNCHANGED)"), Colours::White, false, true);
        return;
    }
    // The sum is kept: 2800 and 200 with an order of 500 become 2500 and 500.
    Energy = Energy + Shields - units;
    Shields = units;
    Report(QStringLiteral("DEFLECTOR CONTROL ROOM REPORT:"), Colours::White, false, true);
    Report(Fmt("  'SHIELDS NOW AT %6.1f PER YOUR COMMAND'", Shields), Colours::White, false, true);
    ShortRangeScan(0);
}
