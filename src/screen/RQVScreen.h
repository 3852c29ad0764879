// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CellGrid.h"
#include "GlyphPictures.h"
#include "OutOfOrderHatch.h"
#include "ScreenFont.h"
#include "TextScreen.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

// A character-cell screen: a fixed grid of text cells drawn in the dot font, each cell
// in its own colour, on a black field inside a thick blue rounded frame. Out of order,
// it lays a red cross-hatch over the text without losing it. Every operation repaints
// the widget before it returns. It is drawn in device pixels at the device pixel ratio
// of the screen it shows on, and drawn anew when that ratio changes.
class RQVScreen : public QWidget, public RTextScreen {
public:
    // dotScale is the dot pitch in eighths of a pixel; the gaps are extra blank dots to
    // the right of and below each glyph.
    RQVScreen(QWidget* owner, const std::array<Glyph, GlyphCount>& glyphTable, int columns,
              int rows, int dotScale, int columnGap, int rowGap);

    RCellGrid Grid;
    const int CellWidth;
    const int CellHeight;
    // The glyphs in device pixels, drawn with the picture and shared with the screens of the
    // same dot scale: as wide as the widest cell, at ratio 1 exactly CellWidth, and
    // GlyphHeight tall whatever the row gap. A cell shows them cut at its right and bottom,
    // and black below them.
    std::shared_ptr<const GlyphPictures> NormalGlyphs;
    std::shared_ptr<const GlyphPictures> BoldGlyphs;

    void WriteText(const QString& text, RColour colour, bool highlight = false) override {
        Grid.WriteText(text, colour, highlight);
    }
    void WriteLine(const QString& text, RColour colour, bool highlight = false) override {
        Grid.WriteLine(text, colour, highlight);
    }
    void ScrollUp() override { Grid.ScrollUp(); }
    void ClearScreen() override { Grid.ClearScreen(); }
    void Activate() override { Grid.Activate(); }
    void Deactivate() override { Grid.Deactivate(); }

    // The whole screen as it must look now, in device pixels at the device pixel ratio it
    // was last painted at (or, before its first paint, the ratio it would paint at now),
    // brought up to date with the cells.
    const QImage& Picture();
    // The device pixels of cell (row, column) in Picture().
    QRect CellRect(int row, int column) const;
    // The same cell in the widget's own coordinates, at the window's scale.
    QRect CellArea(int row, int column) const;

    QSize sizeHint() const override { return PanelSize; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const std::array<Glyph, GlyphCount> GlyphTable;
    const int DotScale;
    const QSize PanelSize;
    // The ratio everything below is drawn for; 0 until it is first drawn.
    qreal Ratio = 0;
    // The frame, drawn once per ratio, around the cells as Picture() last painted them: a
    // paint into the window takes only the frame from it.
    QImage Composed;
    ROutOfOrderHatch Hatch;
    // The device pixel edges of the cells: Columns + 1 and Rows + 1 of them. At a
    // fractional ratio neighbouring cells differ by a pixel in size.
    std::vector<int> ColumnEdges;
    std::vector<int> RowEdges;
    // The pixels of NormalGlyphs, then of BoldGlyphs: lines of GlyphStride pixels.
    std::array<const QRgb*, 2 * GlyphCount> GlyphDots;
    int GlyphStride = 0;
    int GlyphLines = 0;
    // Whether the glyphs are grey where their dots cover part of a pixel (SmoothGlyphs).
    bool Smooth = false;
    // The width of every cell when all are as wide as their glyphs and that width is one a
    // run of a row's cells can be painted quicker at (7, 14 or 28 pixels), else 0; and that
    // run's glyphs and colours.
    int RowWidth = 0;
    std::vector<const QRgb*> RowDots;
    std::vector<QRgb> RowColours;

    // The cells as the window shows them now, and whether it shows them hatched: a paint
    // shows the grid, and every change to it is shown as it is made.
    std::vector<ScreenCell> ShownCells;
    bool ShownActive = true;
    // Room for one cell that a paint shows only part of.
    QImage CellAside;

    void DrawForRatio(qreal ratio);
    // The cells' device pixel edges at the ratio.
    void LayCells(qreal ratio);
    void DrawFrame();
    // The device pixels of the cells, in the picture.
    QRect Field() const;
    QRect TakeChanges();
    // Paints straight into the painter's image where it can; false where it cannot.
    bool PaintInPlace(QPainter& painter);
    // Paints the cells within area (device pixels of the picture) into an image whose
    // picture origin is at origin.
    void PaintCells(QRgb* origin, qsizetype stride, const QRect& area);
    void DrawRow(QRgb* origin, qsizetype stride, int row, int first, int last);
    void DrawCell(QRgb* out, qsizetype stride, int row, int column);
    void DrawCellPart(QRgb* origin, qsizetype stride, int row, int column, const QRect& area);
    // The glyph pixels the cell shows.
    const QRgb* DotsOf(const ScreenCell& cell) const {
        return GlyphDots[cell.Highlight * GlyphCount + GlyphIndex(cell.Char)];
    }
    // Shows what the last write changed before the write returns.
    void ShowChanges();
    // Tells assistive technology what the last change did to the text and to the working
    // state, against what it last read or was told.
    void AnnounceText();
    std::optional<QString> AnnouncedText;
    bool AnnouncedActive = true;
    friend class RScreenAccessible; // notes the text it hands out
};
