#include "RQVScreen.h"

#include "OutOfOrderHatch.h"
#include "QtColour.h"

#include <QEvent>
#include <QPainter>

#include <cstring>

namespace {

// The frame's blue band is this wide inside the widget; the cells fill the rest.
constexpr int Margin = 5;
constexpr int FramePenWidth = 2 * Margin; // centred on the outline, half of it lies outside
constexpr int CornerRadius = 15;
constexpr RColour FrameBlue = 0xFF0000;

// The rounded frame around a black field, drawn without smoothing like the dots. The
// corners outside it take the colour behind the screen, so the whole picture is opaque:
// a repaint then copies it as it is, without painting what lies beneath.
QImage DrawFrame(int width, int height, const QColor& background) {
    QImage frame(width, height, QImage::Format_RGB32);
    frame.fill(background);
    QPainter painter(&frame);
    painter.setPen(QPen(QColor::fromRgb(QtRgb(FrameBlue)), FramePenWidth));
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(0, 0, width, height), CornerRadius, CornerRadius);
    return frame;
}

// Four pixels ANDed at once; the compiler makes this one vector operation.
void PaintFour(QRgb* out, const QRgb* dots, QRgb colour) {
    std::array<QRgb, 4> pixels;
    std::memcpy(pixels.data(), dots, sizeof pixels);
    for (QRgb& pixel : pixels)
        pixel &= colour;
    std::memcpy(out, pixels.data(), sizeof pixels);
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
        PaintFour(out + x, dots + x, colour);
    PaintFour(out + width - 4, dots + width - 4, colour);
}

// One cell, line by line. The game's cells are 7 or 14 pixels wide; with the width fixed
// at compile time each line unrolls into a few vector operations.
template <int FixedWidth>
void PaintCell(QRgb* out, qsizetype stride, const QRgb* dots, int width, int height, QRgb colour) {
    if constexpr (FixedWidth > 0)
        width = FixedWidth;
    for (int line = 0; line < height; ++line, out += stride, dots += width)
        PaintLine(out, dots, width, colour);
}

} // namespace

RQVScreen::RQVScreen(QWidget* owner, const std::array<Glyph, GlyphCount>& glyphTable, int columns,
                     int rows, int dotScale, int columnGap, int rowGap)
    : QWidget(owner), Grid(columns, rows), CellWidth(dotScale * (GlyphColumns + columnGap) / 8),
      CellHeight(dotScale * (GlyphRows + rowGap) / 8),
      NormalGlyphs(DrawGlyphPictures(glyphTable, dotScale, CellWidth, CellHeight, DotSize::Small)),
      BoldGlyphs(DrawGlyphPictures(glyphTable, dotScale, CellWidth, CellHeight, DotSize::Large)),
      Composed(DrawFrame(columns * CellWidth + 2 * Margin, rows * CellHeight + 2 * Margin,
                         palette().color(QPalette::Window))) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(CellWidth + 2 * Margin, CellHeight + 2 * Margin);
    resize(Composed.size());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (int g = 0; g < GlyphCount; ++g) {
        GlyphDots[g] = reinterpret_cast<const QRgb*>(NormalGlyphs[g].constBits());
        GlyphDots[GlyphCount + g] = reinterpret_cast<const QRgb*>(BoldGlyphs[g].constBits());
    }
    // The game expects to see what it wrote as soon as the call returns.
    Grid.Changed = [this] { repaint(); };
}

const QImage& RQVScreen::Picture() {
    DrawCells();
    return Composed;
}

void RQVScreen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        Composed =
            DrawFrame(Composed.width(), Composed.height(), palette().color(QPalette::Window));
        DrawnCells.clear(); // the new frame has an empty field
    }
    QWidget::changeEvent(event);
}

void RQVScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Picture());
}

// Cell by cell: each glyph pixel ANDed with the cell's colour, so white dots take the
// colour and the black field stays black; out of order, the hatch goes over each cell.
// Cells that still show what they hold are left as they are, so a write of a few
// characters redraws a few cells.
void RQVScreen::DrawCells() {
    const bool redrawAll = DrawnCells.size() != Grid.Cells.size() || DrawnActive != Grid.Active;
    const int width = CellWidth;
    const int height = CellHeight;
    const qsizetype stride = Composed.bytesPerLine() / sizeof(QRgb);
    QRgb* const field = reinterpret_cast<QRgb*>(Composed.scanLine(Margin)) + Margin;
    for (int row = 0, i = 0; row < Grid.Rows; ++row)
        for (int column = 0; column < Grid.Columns; ++column, ++i) {
            const ScreenCell& cell = Grid.Cells[i];
            if (!redrawAll && DrawnCells[i] == cell)
                continue;
            const QRgb* dots = GlyphDots[cell.Highlight * GlyphCount + GlyphIndex(cell.Char)];
            const QRgb colour = QtRgb(cell.Colour);
            QRgb* out = field + row * height * stride + column * width;
            if (width == 7)
                PaintCell<7>(out, stride, dots, width, height, colour);
            else if (width == 14)
                PaintCell<14>(out, stride, dots, width, height, colour);
            else
                PaintCell<0>(out, stride, dots, width, height, colour);
            if (!Grid.Active)
                for (int line = 0; line < height; ++line)
                    HatchLine(out + line * stride, width, column * width, row * height + line);
        }
    DrawnCells = Grid.Cells;
    DrawnActive = Grid.Active;
}
