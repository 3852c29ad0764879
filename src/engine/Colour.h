// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// A colour as the game stores it: 24 bits in blue-green-red order (0x00BBGGRR).
using RColour = std::uint32_t;

namespace Colours {
constexpr RColour White = 16777215;
constexpr RColour Red = 255;
constexpr RColour Green = 65280;
constexpr RColour Yellow = 65535;
constexpr RColour Cyan = 16776960;
constexpr RColour SkyBlue = 15780518;
constexpr RColour Silver = 12632256;
constexpr RColour Teal = 8421376;
constexpr RColour Maroon = 128;
} // namespace Colours
