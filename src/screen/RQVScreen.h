#pragma once

#include "CellGrid.h"
#include "GlyphPictures.h"
#include "ScreenFont.h"
#include "TextScreen.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <vector>

// A character-cell screen: a fixed grid of text cells drawn in the dot font, each cell
// in its own colour, on a black field inside a thick blue rounded frame. Out of order,
// it lays a red cross-hatch over the text without losing it. Every operation repaints
// the widget before it returns.
class RQVScreen : public QWidget, public RTextScreen {
public:
    // dotScale is the dot pitch in eighths of a pixel; the gaps are extra blank dots to
    // the right of and below each glyph.
    RQVScreen(QWidget* owner, const std::array<Glyph, GlyphCount>& glyphTable, int columns,
              int rows, int dotScale, int columnGap, int rowGap);

    RCellGrid Grid;
    const int CellWidth;
    const int CellHeight;
    const GlyphPictures NormalGlyphs;
    const GlyphPictures BoldGlyphs;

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

    // The whole screen as it must look now, brought up to date with the cells.
    const QImage& Picture();

    QSize sizeHint() const override { return Composed.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The frame is drawn once; every compose rewrites only the field inside it.
    QImage Composed;
    // The pixels of NormalGlyphs, then of BoldGlyphs: lines of exactly CellWidth pixels.
    std::array<const QRgb*, 2 * GlyphCount> GlyphDots;

    // The cells as the picture shows them now, and whether it shows them hatched.
    std::vector<ScreenCell> DrawnCells;
    bool DrawnActive = true;

    void DrawCells();
};
