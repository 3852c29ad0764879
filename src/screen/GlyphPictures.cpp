// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GlyphPictures.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

#include <map>
#include <tuple>

namespace {

constexpr QRgb DotColour = 0xFFFFFFFF;
constexpr QRgb FieldColour = 0xFF000000;

// The pixels of one glyph picture, written directly: a glyph set is drawn as the game
// starts, and going through QImage for each pixel took most of that time.
struct GlyphCanvas {
    explicit GlyphCanvas(QImage& picture)
        : Pixels(reinterpret_cast<QRgb*>(picture.bits())), Width(picture.width()),
          Height(picture.height()), Stride(picture.bytesPerLine() / sizeof(QRgb)) {}

    QRgb* Pixels;
    int Width;
    int Height;
    qsizetype Stride;
};

// Dots are clipped to the picture, so any scale and gap can be drawn.
void SetPixel(GlyphCanvas& picture, int x, int y) {
    if (x >= 0 && x < picture.Width && y >= 0 && y < picture.Height)
        picture.Pixels[y * picture.Stride + x] = DotColour;
}

// Whitens the box [x1, x2) x [y1, y2).
void FillBox(GlyphCanvas& picture, int x1, int y1, int x2, int y2) {
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            SetPixel(picture, x, y);
}

// Whitens the filled ellipse inscribed in the box [x1, x2) x [y1, y2): a pixel belongs
// to it when its centre lies inside or on the ellipse. Doubling every coordinate keeps
// the test in integers, so the same dot always gives the same pixels.
void FillEllipse(GlyphCanvas& picture, int x1, int y1, int x2, int y2) {
    const long long width = x2 - x1;
    const long long height = y2 - y1;
    for (int y = y1; y < y2; ++y) {
        const long long dy = 2LL * y + 1 - y1 - y2;
        for (int x = x1; x < x2; ++x) {
            const long long dx = 2LL * x + 1 - x1 - x2;
            if (dx * dx * height * height + dy * dy * width * width <=
                width * width * height * height)
                SetPixel(picture, x, y);
        }
    }
}

void DrawDot(GlyphCanvas& picture, double cx, double cy, double radius, DotSize size) {
    // static_cast truncates toward zero: a box starting just left of 0 starts at 0.
    const int x1 = static_cast<int>(cx - radius);
    const int y1 = static_cast<int>(cy - radius);
    const int x2 = static_cast<int>(cx + radius);
    const int y2 = static_cast<int>(cy + radius);
    if (x2 - x1 <= 0 && y2 - y1 <= 0)
        SetPixel(picture, x1, y1);
    else if (x2 - x1 > 1 || y2 - y1 > 1)
        FillEllipse(picture, x1, y1, x2, y2);
    else // too small for an ellipse to show: a short bar, or a square for a large dot
        FillBox(picture, x1, y1, x1 + (size == DotSize::Large ? 2 : 1), y1 + 2);
}

// How much finer than the screen a glyph is drawn whose dots are smaller than a pixel.
constexpr int Fineness = 8;

// Below a pixel a dot, and the gap beside it, would come out a whole pixel or nothing, and
// letters would lose their gaps and merge: each pixel takes the share of its area that
// dots cover, from a picture drawn Fineness times finer, grey between white and black.
// A dot is the square of its pitch, as it is at a pitch of one pixel, a large one a quarter
// of a pitch more on every side: round dots this small would only be dimmer.
QImage DrawSmoothGlyph(const Glyph& glyph, double dotScale, int cellWidth, int cellHeight,
                       DotSize size) {
    QImage fine(cellWidth * Fineness, cellHeight * Fineness, QImage::Format_RGB32);
    fine.fill(FieldColour);
    GlyphCanvas fineCanvas(fine);
    const double finePitch = dotScale * Fineness / 8.0;
    const double spread = size == DotSize::Large ? 0.25 : 0;
    const auto at = [finePitch](double dots) { return int(std::lround(finePitch * dots)); };
    for (int column = 0; column < GlyphColumns; ++column)
        for (int row = 0; row < GlyphRows; ++row)
            if (glyph[column] >> row & 1)
                FillBox(fineCanvas, at(column - spread), at(row - spread), at(column + 1 + spread),
                        at(row + 1 + spread));
    QImage picture(cellWidth, cellHeight, QImage::Format_RGB32);
    for (int y = 0; y < cellHeight; ++y) {
        auto* const line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < cellWidth; ++x) {
            int covered = 0;
            for (int fy = 0; fy < Fineness; ++fy) {
                const QRgb* const fineLine =
                    fineCanvas.Pixels + (y * Fineness + fy) * fineCanvas.Stride + x * Fineness;
                covered += int(std::count(fineLine, fineLine + Fineness, DotColour));
            }
            const int grey = (covered * 255 + Fineness * Fineness / 2) / (Fineness * Fineness);
            line[x] = qRgb(grey, grey, grey);
        }
    }
    return picture;
}

// From a pixel up every dot takes whole pixels. At a pitch between whole pixels each dot has
// the shape it has at the whole pitch below, and lies where this pitch puts it, rounded:
// the dots are all alike, and only the gaps between them differ, by a pixel, evenly spread.
QImage DrawGlyph(const Glyph& glyph, double dotScale, int cellWidth, int cellHeight, DotSize size) {
    if (SmoothGlyphs(dotScale))
        return DrawSmoothGlyph(glyph, dotScale, cellWidth, cellHeight, size);
    const double pitch = dotScale / 8.0;
    QImage picture(cellWidth, cellHeight, QImage::Format_RGB32);
    picture.fill(FieldColour);
    GlyphCanvas canvas(picture);
    const double whole = std::floor(pitch);
    const double radius = whole * 8 * (size == DotSize::Large ? 0.08 : 0.05);
    // How far dot column or row n lies from where the whole pitch puts it, in whole pixels.
    const auto shift = [pitch, whole](int n) { return std::round(pitch * n) - whole * n; };
    for (int column = 0; column < GlyphColumns; ++column)
        for (int row = 0; row < GlyphRows; ++row)
            if (glyph[column] >> row & 1)
                DrawDot(canvas, whole * column + whole / 2 + shift(column),
                        whole * row + whole / 2 + shift(row), radius, size);
    return picture;
}

} // namespace

GlyphPictures DrawGlyphPictures(const std::array<Glyph, GlyphCount>& table, double dotScale,
                                int cellWidth, int cellHeight, DotSize size) {
    GlyphPictures pictures;
    for (int g = 0; g < GlyphCount; ++g)
        pictures[g] = DrawGlyph(table[g], dotScale, cellWidth, cellHeight, size);
    return pictures;
}

int GlyphHeight(double dotScale) {
    return qCeil(dotScale / 8.0 * (GlyphRows + 1)) + 2;
}

std::shared_ptr<const GlyphPictures> SharedGlyphPictures(const std::array<Glyph, GlyphCount>& table,
                                                         double dotScale, int cellWidth,
                                                         int cellHeight, DotSize size) {
    using Key = std::tuple<std::array<Glyph, GlyphCount>, double, int, int, DotSize>;
    static std::map<Key, std::weak_ptr<const GlyphPictures>> drawn;
    const Key key{table, dotScale, cellWidth, cellHeight, size};
    if (const auto found = drawn.find(key); found != drawn.end())
        if (std::shared_ptr<const GlyphPictures> shared = found->second.lock())
            return shared;
    std::erase_if(drawn, [](const auto& entry) { return entry.second.expired(); });
    auto pictures = std::make_shared<const GlyphPictures>(
        DrawGlyphPictures(table, dotScale, cellWidth, cellHeight, size));
    drawn[key] = pictures;
    return pictures;
}
