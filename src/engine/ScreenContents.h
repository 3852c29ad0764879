// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ScreenCell.h"

#include <vector>

// What a character-cell screen shows at one moment: its cells, its cursor and whether it
// works. A resumed mission puts it back on the screen it came from.
struct RScreenContents {
    int Columns = 0;
    int Rows = 0;
    std::vector<ScreenCell> Cells; // row-major, Columns x Rows of them
    int CursorColumn = 0;
    int CursorRow = 0;
    bool Active = true;

    bool operator==(const RScreenContents&) const = default;
};
