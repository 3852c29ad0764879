// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQVScreen.h"

#include "DrawingRatio.h"
#include "QtColour.h"
#include "ScreenAccessibility.h"

#include <QEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>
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

// A run of cells Width pixels wide along a row, pixel line by pixel line, so the stores run
// along each line. A cell's line goes out in groups of eight pixels, the last group
// reaching into the next cell, which then paints over it; the run's last cell, and every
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

// A run of cells of one of the game's widths at the ratios it is drawn at most.
WITH_WIDE_STORES void PaintRun(QRgb* out, qsizetype stride, const QRgb* const* dots,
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

// One pixel line of a cell from grey glyph pixels, each the colour times its grey.
void PaintSmoothLine(QRgb* out, const QRgb* dots, int width, QRgb colour) {
    const auto times = [](int channel, int grey) { return (channel * grey + 127) / 255; };
    for (int x = 0; x < width; ++x) {
        const int grey = qBlue(dots[x]);
        out[x] = qRgb(times(qRed(colour), grey), times(qGreen(colour), grey),
                      times(qBlue(colour), grey));
    }
}

// The lines of a cell or row below its glyphs' dots.
void FillBlack(QRgb* out, qsizetype stride, int width, int lines) {
    for (int line = 0; line < lines; ++line, out += stride)
        std::fill_n(out, width, FieldBlack);
}

// lines of width pixels, from one image's pixels to another's.
void CopyPixels(QRgb* to, qsizetype toStride, const QRgb* from, qsizetype fromStride, int width,
                int lines) {
    for (int line = 0; line < lines; ++line, to += toStride, from += fromStride)
        std::memcpy(to, from, width * sizeof(QRgb));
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
      RowColours(columns), ShownCells(Grid.Cells) {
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
    Smooth = SmoothGlyphs(DotScale * ratio);
    const bool uniform = LargestStep(ColumnEdges) == glyphWidth &&
                         ColumnEdges.back() - ColumnEdges.front() == glyphWidth * Grid.Columns;
    RowWidth = !Smooth && uniform && (glyphWidth == 7 || glyphWidth == 14 || glyphWidth == 28)
                   ? glyphWidth
                   : 0;
    for (int g = 0; g < GlyphCount; ++g) {
        GlyphDots[g] = reinterpret_cast<const QRgb*>((*NormalGlyphs)[g].constBits());
        GlyphDots[GlyphCount + g] = reinterpret_cast<const QRgb*>((*BoldGlyphs)[g].constBits());
    }
    Hatch = ROutOfOrderHatch(ratio);
    CellAside = QImage(LargestStep(ColumnEdges), LargestStep(RowEdges), QImage::Format_RGB32);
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
}

// The game expects to see what it wrote as soon as the call returns. Only the cells that
// changed go to the screen: a turn writes a few dozen times, and painting each screen
// whole every time cost more than the rest of the turn. The backing store keeps the rest.
void RQVScreen::ShowChanges() {
    const QRect changed = TakeChanges();
    if (DrawingRatio(*this) != Ratio) {
        repaint(); // drawn afresh at the new ratio
        return;
    }
    if (changed.isEmpty())
        return;
    const qreal perPixel = Composed.devicePixelRatio();
    const QRectF area(changed.x() / perPixel, changed.y() / perPixel, changed.width() / perPixel,
                      changed.height() / perPixel);
    // At a fractional pixel ratio the rounding of the widget onto device pixels may differ
    // by one from the cells'; at a whole one the widget lies on whole device pixels.
    const int rounding = perPixel == std::floor(perPixel) ? 0 : 1;
    repaint(area.toAlignedRect().adjusted(-rounding, -rounding, rounding, rounding));
}

const QImage& RQVScreen::Picture() {
    if (Ratio == 0)
        DrawForRatio(DrawingRatio(*this));
    PaintCells(reinterpret_cast<QRgb*>(Composed.bits()), Composed.bytesPerLine() / sizeof(QRgb),
               Field());
    return Composed;
}

QRect RQVScreen::Field() const {
    return QRect(QPoint(ColumnEdges.front(), RowEdges.front()),
                 QPoint(ColumnEdges.back() - 1, RowEdges.back() - 1));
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
    // The layout rounds the widget's edges, which can leave it a device pixel larger than
    // its picture: that strip shows the window behind it, not what a larger layout left
    // there. It is a fraction of the widget's pixels at other densities, so it is filled
    // from a little under the picture, which then paints over its own part.
    constexpr qreal Under = 2;
    const QSizeF picture = Composed.deviceIndependentSize();
    if (picture.width() < width())
        painter.fillRect(
            QRectF(picture.width() - Under, 0, width() - picture.width() + Under, height()),
            palette().window());
    if (picture.height() < height())
        painter.fillRect(
            QRectF(0, picture.height() - Under, width(), height() - picture.height() + Under),
            palette().window());
    if (!PaintInPlace(painter))
        painter.drawImage(0, 0, Picture());
}

// Where the painter draws into an image of the screen's own pixel ratio, as it does into a
// window's backing store, the cells are painted straight into it: a full repaint then
// writes each pixel once instead of painting the picture and copying it. The frame comes
// from the picture, which keeps it. Only what the paint may touch is written: the
// painter's system clip, which leaves out the widgets above this one.
bool RQVScreen::PaintInPlace(QPainter& painter) {
    QPaintEngine* const engine = painter.paintEngine();
    if (engine->type() != QPaintEngine::Raster ||
        engine->paintDevice()->devType() != QInternal::Image)
        return false;
    QImage& target = *static_cast<QImage*>(engine->paintDevice());
    const QTransform toDevice = painter.deviceTransform();
    const QPoint offset(qRound(toDevice.dx()), qRound(toDevice.dy()));
    const qreal scale = Composed.devicePixelRatio();
    const bool sameFormat = target.format() == QImage::Format_RGB32 ||
                            target.format() == QImage::Format_ARGB32 ||
                            target.format() == QImage::Format_ARGB32_Premultiplied;
    const QRegion clip = engine->systemClip();
    if (!sameFormat || toDevice.type() > QTransform::TxScale ||
        !qFuzzyCompare(toDevice.m11(), scale) || !qFuzzyCompare(toDevice.m22(), scale) ||
        QPointF(offset) != QPointF(toDevice.dx(), toDevice.dy()) || clip.isEmpty())
        return false;
    // In the picture's device pixels, and within both images.
    const QRegion touched =
        clip.translated(-offset) & QRect(-offset, target.size()) & Composed.rect();
    const qsizetype stride = target.bytesPerLine() / sizeof(QRgb);
    QRgb* const origin = reinterpret_cast<QRgb*>(target.bits()) + offset.y() * stride + offset.x();
    const auto* const frame = reinterpret_cast<const QRgb*>(Composed.constBits());
    const qsizetype frameStride = Composed.bytesPerLine() / sizeof(QRgb);
    for (const QRect& band : touched.subtracted(Field()))
        CopyPixels(origin + band.top() * stride + band.left(), stride,
                   frame + band.top() * frameStride + band.left(), frameStride, band.width(),
                   band.height());
    for (const QRect& area : touched.intersected(Field()))
        PaintCells(origin, stride, area);
    return true;
}

// The device pixels of the cells that changed since the window last showed them, now noted
// as shown; an empty rectangle when none did.
QRect RQVScreen::TakeChanges() {
    const bool all = ShownActive != Grid.Active;
    ShownActive = Grid.Active;
    // Every write compares the whole screen: through plain pointers the loop stays tight.
    const ScreenCell* const now = Grid.Cells.data();
    ScreenCell* const shown = ShownCells.data();
    int firstRow = Grid.Rows, lastRow = -1, firstColumn = Grid.Columns, lastColumn = -1;
    for (int row = 0, columns = Grid.Columns; row < Grid.Rows; ++row) {
        const int first = row * columns;
        int left = 0, right = columns - 1;
        while (left < columns && !all && shown[first + left] == now[first + left])
            ++left;
        if (left == columns)
            continue;
        while (!all && shown[first + right] == now[first + right])
            --right;
        std::copy(now + first + left, now + first + right + 1, shown + first + left);
        firstRow = std::min(firstRow, row);
        lastRow = row;
        firstColumn = std::min(firstColumn, left);
        lastColumn = std::max(lastColumn, right);
    }
    if (lastRow < 0)
        return QRect();
    return QRect(QPoint(ColumnEdges[firstColumn], RowEdges[firstRow]),
                 QPoint(ColumnEdges[lastColumn + 1] - 1, RowEdges[lastRow + 1] - 1));
}

// Each glyph pixel ANDed with the cell's colour, so white dots take the colour and the
// black field stays black; out of order, the hatch goes over each cell. The cells of a row
// that the area holds whole are painted together in line order, which is quicker; a cell
// the area cuts is painted aside and only its part inside the area copied.
void RQVScreen::PaintCells(QRgb* origin, qsizetype stride, const QRect& area) {
    const auto rowAt = [this](int y) {
        return int(std::upper_bound(RowEdges.begin(), RowEdges.end(), y) - RowEdges.begin()) - 1;
    };
    const auto columnAt = [this](int x) {
        return int(std::upper_bound(ColumnEdges.begin(), ColumnEdges.end(), x) -
                   ColumnEdges.begin()) -
               1;
    };
    const int firstColumn = columnAt(area.left());
    const int lastColumn = columnAt(area.right());
    // The columns the area holds whole.
    const int firstWhole = firstColumn + (ColumnEdges[firstColumn] < area.left());
    const int lastWhole = lastColumn - (ColumnEdges[lastColumn + 1] - 1 > area.right());
    for (int row = rowAt(area.top()), lastRow = rowAt(area.bottom()); row <= lastRow; ++row) {
        const bool wholeHeight =
            area.top() <= RowEdges[row] && area.bottom() >= RowEdges[row + 1] - 1;
        if (RowWidth > 0 && Grid.Active && wholeHeight && firstWhole <= lastWhole) {
            DrawRow(origin, stride, row, firstWhole, lastWhole);
            for (int column = firstColumn; column < firstWhole; ++column)
                DrawCellPart(origin, stride, row, column, area);
            for (int column = lastWhole + 1; column <= lastColumn; ++column)
                DrawCellPart(origin, stride, row, column, area);
            continue;
        }
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QRect cell = CellRect(row, column);
            if (area.contains(cell))
                DrawCell(origin + cell.top() * stride + cell.left(), stride, row, column);
            else
                DrawCellPart(origin, stride, row, column, area);
        }
    }
}

// The part of a cell inside area, painted aside and copied.
void RQVScreen::DrawCellPart(QRgb* origin, qsizetype stride, int row, int column,
                             const QRect& area) {
    const QRect cell = CellRect(row, column);
    auto* const aside = reinterpret_cast<QRgb*>(CellAside.bits());
    const qsizetype asideStride = CellAside.bytesPerLine() / sizeof(QRgb);
    DrawCell(aside, asideStride, row, column);
    const QRect part = area & cell;
    CopyPixels(origin + part.top() * stride + part.left(), stride,
               aside + (part.top() - cell.top()) * asideStride + part.left() - cell.left(),
               asideStride, part.width(), part.height());
}

// The cells first to last of the row, into the picture at origin.
void RQVScreen::DrawRow(QRgb* origin, qsizetype stride, int row, int first, int last) {
    // Through plain pointers: the compiler cannot tell that the stores leave the grid
    // alone, and would read the vectors' places afresh for every cell.
    const ScreenCell* const cells = &Grid.At(row, first);
    const QRgb** const dots = RowDots.data();
    QRgb* const colours = RowColours.data();
    const int count = last - first + 1;
    for (int column = 0; column < count; ++column) {
        dots[column] = DotsOf(cells[column]);
        colours[column] = QtRgb(cells[column].Colour);
    }
    const int top = RowEdges[row];
    const int height = RowEdges[row + 1] - top;
    const int lines = std::min(height, GlyphLines);
    QRgb* const out = origin + top * stride + ColumnEdges[first];
    PaintRun(out, stride, dots, colours, count, lines, RowWidth);
    FillBlack(out + lines * stride, stride, count * RowWidth, height - lines);
}

// One cell by itself, at any width, with its top left at out.
void RQVScreen::DrawCell(QRgb* out, qsizetype stride, int row, int column) {
    const ScreenCell& cell = Grid.At(row, column);
    const int top = RowEdges[row];
    const int height = RowEdges[row + 1] - top;
    const int left = ColumnEdges[column];
    const int width = ColumnEdges[column + 1] - left;
    const QRgb* dots = DotsOf(cell);
    const QRgb colour = QtRgb(cell.Colour);
    const int lines = std::min(height, GlyphLines);
    if (Smooth)
        for (int line = 0; line < lines; ++line)
            PaintSmoothLine(out + line * stride, dots + line * GlyphStride, width, colour);
    else if (width == 7 && GlyphStride == 7)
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
