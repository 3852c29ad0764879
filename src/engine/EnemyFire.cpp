// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"
#include "TextFormat.h"

#include <cmath>

// Lets each Gressik with energy left hit the ship once, in slot order, unless the ship is docked.
// Every hit lowers the shields before the next is worked out, and shields below zero end the
// volley at once with the ship destroyed. A strong hit may also damage one random device.
void RQuorvex::GressiksFire() {
    if (QuadrantContents().GressiksHere < 1)
        return;
    if (Docked) {
        Report(QStringLiteral("STAR BASE SHIELDS PROTECT THE ORVANTE"), Colours::White, false,
               true);
        return;
    }
    for (int slot = 0; slot < 3; ++slot) {
        const GressikEntry& gressik = Gressiks[slot];
        if (gressik.Energy <= 0)
            continue;
        const double hit = gressik.Energy / GressikDistance(slot) * (2 + Random());
        Shields -= hit;
        Report(Fmt("%5.1f UNIT HIT ON ORVANTE FROM SECTOR %d,%d", hit,
                   static_cast<int>(gressik.Row), static_cast<int>(gressik.Col)),
               Colours::White, false, true);
        if (Shields < 0) {
            Step = Steps::ShipDestroyed;
            return;
        }
        Report(Fmt("      (SHIELDS DOWN TO %6.1f UNITS.)", Shields), Colours::White, false, true);

        // A hit under 20 units skips the roll and so draws no random number for it.
        if (hit < 20 || Random() > 0.6)
            continue;
        // A hit that empties the shields to the last bit counts as one that leaves a single
        // unit: the heaviest blow short of destruction, and a finite damage.
        const double ratio = hit / (Shields > 0 ? Shields : 1.0);
        if (ratio <= 0.02)
            continue;
        Host.PlayCue(Cues::DeviceDamaged);
        // A hit of 100 that leaves 400 units gives a ratio of 0.25, the least damage it can do.
        const double damage = 0.5 * Random() + ratio;
        // Random() must stay below 1, or the index would pass the last device.
        const int device = static_cast<int>(std::floor(Devices::Count * Random()));
        DeviceDamage[device] -= damage;
        Report(QStringLiteral("DAMAGE CTRL REPORTS '") + DeviceName(device) +
                   QStringLiteral(" DAMAGED BY THE HIT!'"),
               Colours::Red, false, true);
        if (device == Devices::LongRangeSensors && DeviceDamage[device] < 0)
            Host.Screen(RScreen::LongRange).Deactivate();
    }
}
