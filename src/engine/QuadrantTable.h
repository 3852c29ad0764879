// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// One value for each quadrant of the galaxy, or each sector of a quadrant: [row][column].
template <typename T> using QuadrantTable = std::array<std::array<T, 8>, 8>;
