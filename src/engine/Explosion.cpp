// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"

// Nine frames of an explosion on the sector view, each painted before its wait; the
// last frame stays until the next short-range scan. Blind sensors show nothing.
void RQuorvex::ShowExplosion(int row, int col) {
    if (DeviceDamage[Devices::ShortRangeSensors] < 0)
        return;
    for (int frame = SectorContents::FirstExplosionFrame;
         frame <= SectorContents::LastExplosionFrame; ++frame) {
        SectorCodes[row - 1][col - 1] = frame;
        Host.RepaintSectorView();
        Host.Wait(AnimationWaits::ExplosionFrame);
    }
}
