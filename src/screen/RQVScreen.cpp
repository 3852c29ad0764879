// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQVScreen.h"

#include "DrawingRatio.h"
#include "QtColour.h"
#include "ScreenAccessibility.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cstring>

namespace {

// The frame's blue band is this wide inside the widget; the cells fill the rest.
constexpr int Margin = 5;
constexpr int FramePenWidth = 2 * Margin; // centred on the outline, half of it lies outside
constexpr int CornerRadius = 15;
constexpr RColour FrameBlue = 0xFF0000;
constexpr QRgb FieldBlack = 0xFF000000;

// Four and eight pixels, each group ANDed with a colour in one vector operation: of 256
// bits for eight pixels where the processor has them.
using FourPixels = QRgb __attribute__((vector_size(4 * sizeof(QRgb))));
using EightPixels = QRgb __attribute__((vector_size(8 * sizeof(QRgb))));

template <typename Pixels> void PaintGroup(QRgb* out, const QRgb* dots, QRgb colour) {
    Pixels pixels;
    std::memcpy(&pixels, dots, sizeof pixels);
    pixels &= colour;
    std::memcpy(out, &pixels, sizeof pixels);
}

// One pixel line of a cell, four pixels at a time. The last group of four overlaps the
// one before it when the width is not a multiple of four: it rewrites the same values.
void PaintLine(QRgb* out, const QRgb* dots, int width, QRgb colour) {
    if (width < 4) {
        for (int x = 0; x < width; ++x)
            out[x] = dots[x] & colour;
        return;
    }
    for (int x = 0; x < width - 4; x += 4)
        PaintGroup<FourPixels>(out + x, dots + x, colour);
    PaintGroup<FourPixels>(out + width - 4, dots + width - 4, colour);
}

// A whole row of cells Width pixels wide, pixel line by pixel line, so the stores run
// along each line. A cell's line goes out in groups of eight pixels, the last group
// reaching into the next cell, which then paints over it; the row's last cell, and every
// cell's last line, are painted exactly. A glyph's lines follow each other, so what is
// read past a line is the next line's start, and nothing past a glyph is read.
template <int Width>
[[gnu::always_inline]] inline void PaintRowOf(QRgb* out, qsizetype stride, const QRgb* const* dots,
                                              const QRgb* colours, int columns, int height) {
    for (int line = 0; line < height; ++line, out += stride) {
        int column = 0;
        if (line + 1 < height)
            for (; column + 1 < columns; ++column)
                for (int x = 0; x < Width; x += 8)
                    PaintGroup<EightPixels>(out + Width * column + x,
                                            dots[column] + Width * line + x, colours[column]);
        for (; column < columns; ++column)
            PaintLine(out + Width * column, dots[column] + Width * line, Width, colours[column]);
    }
}

// The cell drawing is store-bound: where the processor has 256-bit stores, a copy of a
// row's painting built for them writes eight pixels in one store instead of two.
#if defined(__GNUC__) && defined(__x86_64__)
#define WITH_WIDE_STORES __attribute__((target_clones("avx2", "default")))
#else
#define WITH_WIDE_STORES
#endif

// A whole row of cells of one of the game's widths at the ratios it is drawn at most.
WITH_WIDE_STORES void PaintWholeRow(QRgb* out, qsizetype stride, const QRgb* const* dots,
                                    const QRgb* colours, int columns, int height, int width) {
    switch (width) {
    case 7:
        PaintRowOf<7>(out, stride, dots, colours, columns, height);
        break;
    case 14:
        PaintRowOf<14>(out, stride, dots, colours, columns, height);
        break;
    case 28:
        PaintRowOf<28>(out, stride, dots, colours, columns, height);
        break;
    }
}

// One cell, line by line, from glyph lines of dotsStride pixels. The game's cells are 7,
// 14 or 28 pixels wide; with the width fixed at compile time each line unrolls into a few
// vector operations.
template <int FixedWidth>
void PaintCell(QRgb* out, qsizetype stride, const QRgb* dots, int dotsStride, int width, int height,
               QRgb colour) {
    if constexpr (FixedWidth > 0)
        width = FixedWidth;
    for (int line = 0; line < height; ++line, out += stride, dots += dotsStride)
        PaintLine(out, dots, width, colour);
}

// The lines of a cell or row below its glyphs' dots.
void FillBlack(QRgb* out, qsizetype stride, int width, int lines) {
    for (int line = 0; line < lines; ++line, out += stride)
        std::fill_n(out, width, FieldBlack);
}

// Where count cells of size pixels each, after a margin, start and end in device pixels.
std::vector<int> DeviceEdges(int count, int size, qreal ratio) {
    std::vector<int> edges(count + 1);
    for (int i = 0; i <= count; ++i)
        edges[i] = qRound((Margin + i * size) * ratio);
    return edges;
}

// The widest cell between the edges: rounding can make one a pixel wider than the cell's
// size times the ratio.
int LargestStep(const std::vector<int>& edges) {
    int largest = 0;
    for (std::size_t i = 1; i < edges.size(); ++i)
        largest = std::max(largest, edges[i] - edges[i - 1]);
    return largest;
}

} // namespace

RQVScreen::RQVScreen(QWidget* owner, const std::array<Glyph, GlyphCount>& glyphTable, int columns,
                     int rows, int dotScale, int columnGap, int rowGap)
    : QWidget(owner), Grid(columns, rows), CellWidth(dotScale * (GlyphColumns + columnGap) / 8),
      CellHeight(dotScale * (GlyphRows + rowGap) / 8), GlyphTable(glyphTable), DotScale(dotScale),
      PanelSize(columns * CellWidth + 2 * Margin, rows * CellHeight + 2 * Margin), RowDots(columns),
      RowColours(columns) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(CellWidth + 2 * Margin, CellHeight + 2 * Margin);
    resize(PanelSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    InstallScreenAccessibility();
    // The glyphs and the frame wait for the first paint or the first look at the picture:
    // a window that scales to its screen would otherwise draw them twice as it starts.
    LayCells(DrawingRatio(*this));
    Grid.Changed = [this] {
        ShowChanges();
        AnnounceText();
    };
}

// The glyphs, the frame and the cell edges for one drawing ratio.
void RQVScreen::DrawForRatio(qreal ratio) {
    Ratio = ratio;
    LayCells(ratio);
    const int glyphWidth = std::max(qCeil(CellWidth * ratio), LargestStep(ColumnEdges));
    GlyphLines = GlyphHeight(DotScale * ratio);
    NormalGlyphs =
        SharedGlyphPictures(GlyphTable, DotScale * ratio, glyphWidth, GlyphLines, DotSize::Small);
    BoldGlyphs =
        SharedGlyphPictures(GlyphTable, DotScale * ratio, glyphWidth, GlyphLines, DotSize::Large);
    GlyphStride = glyphWidth;
    const bool uniform = LargestStep(ColumnEdges) == glyphWidth &&
                         ColumnEdges.back() - ColumnEdges.front() == glyphWidth * Grid.Columns;
    RowWidth =
        uniform && (glyphWidth == 7 || glyphWidth == 14 || glyphWidth == 28) ? glyphWidth : 0;
    for (int g = 0; g < GlyphCount; ++g) {
        GlyphDots[g] = reinterpret_cast<const QRgb*>((*NormalGlyphs)[g].constBits());
        GlyphDots[GlyphCount + g] = reinterpret_cast<const QRgb*>((*BoldGlyphs)[g].constBits());
    }
    Hatch = ROutOfOrderHatch(ratio);
    DrawFrame();
}

void RQVScreen::LayCells(qreal ratio) {
    ColumnEdges = DeviceEdges(Grid.Columns, CellWidth, ratio);
    RowEdges = DeviceEdges(Grid.Rows, CellHeight, ratio);
}

// The rounded frame around a black field, drawn without smoothing like the dots. The
// corners outside it take the colour behind the screen, so the whole picture is opaque:
// a repaint then copies it as it is, without painting what lies beneath.
void RQVScreen::DrawFrame() {
    Composed = QImage(qRound(PanelSize.width() * Ratio), qRound(PanelSize.height() * Ratio),
                      QImage::Format_RGB32);
    Composed.fill(palette().color(QPalette::Window));
    QPainter painter(&Composed);
    painter.scale(Ratio, Ratio);
    painter.setPen(QPen(QColor::fromRgb(QtRgb(FrameBlue)), FramePenWidth));
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), PanelSize), CornerRadius, CornerRadius);
    painter.end();
    // Shown at the designed size times the window's scale.
    Composed.setDevicePixelRatio(Ratio / DesignScale(*this));
    DrawnCells.clear(); // the new frame has an empty field
}

// The game expects to see what it wrote as soon as the call returns. Only the cells that
// changed go to the screen: a turn writes a few dozen times, and copying each screen
// whole every time cost more than the rest of the turn. The backing store keeps the rest.
void RQVScreen::ShowChanges() {
    if (DrawingRatio(*this) != Ratio) {
        repaint(); // the picture is drawn afresh at the new ratio
        return;
    }
    const QRect drawn = DrawCells();
    if (drawn.isEmpty())
        return;
    // The rounding of the widget onto device pixels may differ by one from the cells'.
    const qreal perPixel = Composed.devicePixelRatio();
    const QRectF area(drawn.x() / perPixel, drawn.y() / perPixel, drawn.width() / perPixel,
                      drawn.height() / perPixel);
    repaint(area.toAlignedRect().adjusted(-1, -1, 1, 1));
}

const QImage& RQVScreen::Picture() {
    if (Ratio == 0)
        DrawForRatio(DrawingRatio(*this));
    DrawCells();
    return Composed;
}

QRect RQVScreen::CellRect(int row, int column) const {
    return QRect(QPoint(ColumnEdges[column], RowEdges[row]),
                 QPoint(ColumnEdges[column + 1] - 1, RowEdges[row + 1] - 1));
}

QRect RQVScreen::CellArea(int row, int column) const {
    const qreal scale = DesignScale(*this);
    const auto at = [scale](int designed) { return qRound(designed * scale); };
    const int left = Margin + column * CellWidth;
    const int top = Margin + row * CellHeight;
    return QRect(QPoint(at(left), at(top)),
                 QPoint(at(left + CellWidth) - 1, at(top + CellHeight) - 1));
}

void RQVScreen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange && Ratio != 0)
        DrawFrame();
    QWidget::changeEvent(event);
}

void RQVScreen::paintEvent(QPaintEvent*) {
    // A move to a screen of another ratio, or a window drawn at another size, shows
    // first as a repaint.
    if (const qreal ratio = DrawingRatio(*this); ratio != Ratio)
        DrawForRatio(ratio);
    QPainter painter(this);
    const QImage& picture = Picture();
    painter.drawImage(0, 0, picture);
    // The layout rounds the widget's edges, which can leave it a pixel larger than its
    // picture: that strip shows the window behind it, not what a larger layout left there.
    const QRegion uncovered =
        QRegion(rect()) - QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize());
    for (const QRect& strip : uncovered)
        painter.fillRect(strip, palette().window());
}

// Each glyph pixel ANDed with the cell's colour, so white dots take the colour and the
// black field stays black; out of order, the hatch goes over each cell. Cells that still
// show what they hold are left as they are, so a write of a few characters redraws a few
// cells; a row of which half or more changed is painted whole, in line order, which is
// quicker, and its unchanged cells come out as they were.
QRect RQVScreen::DrawCells() {
    const bool redrawAll = DrawnCells.size() != Grid.Cells.size() || DrawnActive != Grid.Active;
    int firstRow = Grid.Rows, lastRow = -1, firstColumn = Grid.Columns, lastColumn = -1;
    const qsizetype stride = Composed.bytesPerLine() / sizeof(QRgb);
    auto* const pixels = reinterpret_cast<QRgb*>(Composed.bits());
    DrawnCells.resize(Grid.Cells.size());
    // Every write compares the whole screen: through plain pointers the loop stays tight.
    const ScreenCell* const now = Grid.Cells.data();
    const ScreenCell* const drawn = DrawnCells.data();
    const auto changed = [=](int i) { return redrawAll || drawn[i] != now[i]; };
    for (int row = 0; row < Grid.Rows; ++row) {
        const int first = row * Grid.Columns;
        // Counted only as far as it decides how the row is painted.
        int changes = 0;
        for (int column = 0; column < Grid.Columns && 2 * changes < Grid.Columns; ++column)
            changes += changed(first + column);
        if (changes == 0)
            continue;
        int firstChange = 0, lastChange = Grid.Columns - 1;
        while (!changed(first + firstChange))
            ++firstChange;
        while (!changed(first + lastChange))
            --lastChange;
        firstRow = std::min(firstRow, row);
        lastRow = row;
        firstColumn = std::min(firstColumn, firstChange);
        lastColumn = std::max(lastColumn, lastChange);
        if (RowWidth > 0 && Grid.Active && 2 * changes >= Grid.Columns)
            DrawWholeRow(pixels, stride, row);
        else
            for (int column = firstChange; column <= lastChange; ++column)
                if (changed(first + column))
                    DrawCell(pixels, stride, row, column);
        // Only what changed is noted as drawn: a turn writes a few cells at a time.
        const auto rowCells = Grid.Cells.cbegin() + first;
        std::copy(rowCells + firstChange, rowCells + lastChange + 1,
                  DrawnCells.begin() + first + firstChange);
    }
    DrawnActive = Grid.Active;
    if (lastRow < 0)
        return QRect();
    return QRect(QPoint(ColumnEdges[firstColumn], RowEdges[firstRow]),
                 QPoint(ColumnEdges[lastColumn + 1] - 1, RowEdges[lastRow + 1] - 1));
}

// Every cell of the row, unchanged ones too, which come out as they were.
void RQVScreen::DrawWholeRow(QRgb* pixels, qsizetype stride, int row) {
    // Through plain pointers: the compiler cannot tell that the stores leave the grid
    // alone, and would read its size and the vectors' places afresh for every cell.
    const ScreenCell* const cells = &Grid.At(row, 0);
    const QRgb** const dots = RowDots.data();
    QRgb* const colours = RowColours.data();
    for (int column = 0, columns = Grid.Columns; column < columns; ++column) {
        dots[column] = DotsOf(cells[column]);
        colours[column] = QtRgb(cells[column].Colour);
    }
    const int top = RowEdges[row];
    const int height = RowEdges[row + 1] - top;
    const int lines = std::min(height, GlyphLines);
    QRgb* const out = pixels + top * stride + ColumnEdges[0];
    PaintWholeRow(out, stride, RowDots.data(), RowColours.data(), Grid.Columns, lines, RowWidth);
    FillBlack(out + lines * stride, stride, Grid.Columns * RowWidth, height - lines);
}

// One cell by itself, at any width.
void RQVScreen::DrawCell(QRgb* pixels, qsizetype stride, int row, int column) {
    const ScreenCell& cell = Grid.At(row, column);
    const int top = RowEdges[row];
    const int height = RowEdges[row + 1] - top;
    const int left = ColumnEdges[column];
    const int width = ColumnEdges[column + 1] - left;
    const QRgb* dots = DotsOf(cell);
    const QRgb colour = QtRgb(cell.Colour);
    QRgb* out = pixels + top * stride + left;
    const int lines = std::min(height, GlyphLines);
    if (width == 7 && GlyphStride == 7)
        PaintCell<7>(out, stride, dots, 7, width, lines, colour);
    else if (width == 14 && GlyphStride == 14)
        PaintCell<14>(out, stride, dots, 14, width, lines, colour);
    else if (width == 28 && GlyphStride == 28)
        PaintCell<28>(out, stride, dots, 28, width, lines, colour);
    else
        PaintCell<0>(out, stride, dots, GlyphStride, width, lines, colour);
    FillBlack(out + lines * stride, stride, width, height - lines);
    if (!Grid.Active)
        for (int line = 0; line < height; ++line)
            Hatch.HatchLine(out + line * stride, width, left - ColumnEdges[0],
                            top + line - RowEdges[0]);
}
