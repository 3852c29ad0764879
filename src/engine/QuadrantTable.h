#pragma once

#include <array>

// One value for each quadrant of the galaxy, or each sector of a quadrant: [row][column].
template <typename T> using QuadrantTable = std::array<std::array<T, 8>, 8>;
