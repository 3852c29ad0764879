// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ScreenFont.h"

#include <QImage>

#include <array>
#include <memory>

// Normal text is drawn with small dots, highlighted text with large ones.
enum class DotSize { Small, Large };

using GlyphPictures = std::array<QImage, GlyphCount>;

// Whether the glyphs at dotScale have grey pixels, which take a colour by multiplying it
// rather than by masking it.
constexpr bool SmoothGlyphs(double dotScale) {
    return dotScale < 8;
}

// One cellWidth x cellHeight picture per glyph of the table, white dots on black,
// the glyph at the top left. dotScale is the dot pitch in eighths of a pixel; at a device
// pixel ratio other than 1 it is a fraction of device pixels, and the dots keep their shape.
// Dots of a pitch below a pixel are grey where they cover part of a pixel.
GlyphPictures DrawGlyphPictures(const std::array<Glyph, GlyphCount>& table, double dotScale,
                                int cellWidth, int cellHeight, DotSize size);

// The height of a glyph picture that holds every dot of a glyph at dotScale: a dot reaches
// a little below its row, and the smallest are two pixels tall.
int GlyphHeight(double dotScale);

// The glyph pictures DrawGlyphPictures draws, drawn once and shared by every screen that
// asks for the same while any of them holds them: the game's screens come in two dot
// scales, and each set would otherwise be drawn and kept once per screen.
std::shared_ptr<const GlyphPictures> SharedGlyphPictures(const std::array<Glyph, GlyphCount>& table,
                                                         double dotScale, int cellWidth,
                                                         int cellHeight, DotSize size);
