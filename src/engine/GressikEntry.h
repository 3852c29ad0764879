// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One enemy ship of the current quadrant; Energy 0 marks a destroyed ship or an empty slot.
struct GressikEntry {
    double Row = 0;
    double Col = 0;
    double Energy = 0;
};
