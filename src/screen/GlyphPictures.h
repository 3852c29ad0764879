// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ScreenFont.h"

#include <QImage>

#include <array>

// Normal text is drawn with small dots, highlighted text with large ones.
enum class DotSize { Small, Large };

using GlyphPictures = std::array<QImage, GlyphCount>;

// One cellWidth x cellHeight picture per glyph of the table, white dots on black,
// the glyph at the top left. dotScale is the dot pitch in eighths of a pixel; at a device
// pixel ratio other than 1 it is a fraction of device pixels, and the dots keep their shape.
GlyphPictures DrawGlyphPictures(const std::array<Glyph, GlyphCount>& table, double dotScale,
                                int cellWidth, int cellHeight, DotSize size);
