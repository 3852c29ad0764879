// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

// One character cell: a UTF-16 code unit, its colour and whether it is drawn bold.
struct ScreenCell {
    char16_t Char = u' ';
    RColour Colour = Colours::White;
    bool Highlight = false;

    bool operator==(const ScreenCell&) const = default;
};
