#pragma once

#include "ScreenFont.h"

#include <QImage>

#include <array>

// Normal text is drawn with small dots, highlighted text with large ones.
enum class DotSize { Small, Large };

using GlyphPictures = std::array<QImage, GlyphCount>;

// One cellWidth x cellHeight picture per glyph of the table, white dots on black,
// the glyph at the top left. dotScale is the dot pitch in eighths of a pixel.
GlyphPictures DrawGlyphPictures(const std::array<Glyph, GlyphCount>& table, int dotScale,
                                int cellWidth, int cellHeight, DotSize size);
