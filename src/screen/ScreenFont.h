// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

// The dot font of the character-cell screens: 95 glyphs for the character codes
// 32 to 126. Byte i of a glyph is dot column i (left to right); bit k of it is dot
// row k (top to bottom), so a glyph is 7 dots wide and 8 dots high. Twelve of the
// lower-case letters, a to l, are pieces of four three-cell icons.
constexpr int GlyphCount = 95;
constexpr int GlyphColumns = 7;
constexpr int GlyphRows = 8;

using Glyph = std::array<std::uint8_t, GlyphColumns>;

extern const std::array<Glyph, GlyphCount> ScreenFont;

// The glyph number of a UTF-16 code unit: code - 32 for the printable ASCII
// characters, the glyph of '~' for everything else.
constexpr int GlyphIndex(char16_t code) {
    return code >= 32 && code <= 126 ? code - 32 : 94;
}
