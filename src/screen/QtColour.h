// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

#include <QRgb>

// The game keeps colours as 0x00BBGGRR, Qt as 0xAARRGGBB: every game colour that
// reaches Qt passes through here, and comes out opaque.
constexpr QRgb QtRgb(RColour colour) {
    return 0xFF000000u | (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
}
