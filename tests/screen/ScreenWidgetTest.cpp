// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColouredGlyph.h"
#include "GlyphPictures.h"
#include "QtColour.h"
#include "RQVScreen.h"

#include <QPaintEvent>
#include <QTest>

#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Blue = 0xFF0000FF;
constexpr int Margin = 5;
// Channels that differ from each other and from 0 and 0xFF, so a swapped channel or a
// wrong combine shows.
constexpr RColour Odd = 0x2A9C5E;

using Font = std::array<Glyph, GlyphCount>;

// The regions that the widgets it is installed on painted, in order.
class PaintAreas : public QObject {
public:
    QList<QRegion> Regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            Regions.append(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

// The screen painted into an image, as into a window's backing store, where the region
// asks: the rest of the image stays as it was.
void PaintInto(QImage& image, RQVScreen& screen, const QRegion& region) {
    screen.render(&image, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
}

// Every glyph a different pseudo-random pattern, reaching every dot row and column.
Font MixedFont() {
    Font font{};
    std::uint32_t seed = 2024;
    for (Glyph& glyph : font)
        for (std::uint8_t& column : glyph) {
            seed = seed * 1103515245u + 12345u;
            column = static_cast<std::uint8_t>(seed >> 16);
        }
    return font;
}

// Glyph 0 has a single dot; all others are blank.
Font OneDot(int column, int row) {
    Font font{};
    font[0][column] = static_cast<std::uint8_t>(1 << row);
    return font;
}

QImage BlackWith(QSize size, const QRect& white) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Black);
    for (int y = white.top(); y <= white.bottom(); ++y)
        for (int x = white.left(); x <= white.right(); ++x)
            picture.setPixel(x, y, White);
    return picture;
}

QImage Cell(const QImage& picture, const RQVScreen& screen, int row, int column) {
    return picture
        .copy(Margin + column * screen.CellWidth, Margin + row * screen.CellHeight,
              screen.CellWidth, screen.CellHeight)
        .convertToFormat(QImage::Format_RGB32);
}

// A glyph picture as a cell of the screen shows it in the colour.
QImage ShownIn(const RQVScreen& screen, const QImage& glyph, RColour colour) {
    return ShownInCell(glyph, colour, QSize(screen.CellWidth, screen.CellHeight));
}

bool InField(const QImage& picture, int x, int y) {
    return x >= Margin && y >= Margin && x < picture.width() - Margin &&
           y < picture.height() - Margin;
}

// What the out-of-order overlay XORs into pixel (x, y) of the field.
QRgb Hatch(int x, int y) {
    const bool line = (x - y) % 8 == 0 || (x + y) % 8 == 7;
    return line ? 0x00FF0000 : 0x00FFFFFF;
}

} // namespace

class ScreenWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void normalDotsAtScale8AreTheSetBits();
    void boldDotsAtScale8_data();
    void boldDotsAtScale8();
    void dotsAtScale16_data();
    void dotsAtScale16();
    void screenDrawsGlyphsAtItsOwnScale();
    void screensOfOneDotScaleShareTheirGlyphs();
    void cellsShowTheirGlyphInTheirColour_data();
    void cellsShowTheirGlyphInTheirColour();
    void everyCellShowsItsGlyph_data();
    void everyCellShowsItsGlyph();
    void cellColourReachesEachChannel();
    void blankScreenIsBlackInsideABlueFrame();
    void outOfOrderHatchesTheFieldOnly();
    void activateRestoresThePicture();
    void everyChangeShowsBeforeItsCallReturns();
    void writesShowWhatAWholeDrawingShows_data();
    void writesShowWhatAWholeDrawingShows();
    void aPaintOfPartWritesThatPartOnly_data();
    void aPaintOfPartWritesThatPartOnly();
};

void ScreenWidgetTest::sizes_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("dotScale");
    QTest::addColumn<int>("columnGap");
    QTest::addColumn<int>("rowGap");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<QSize>("panel");

    QTest::newRow("alert") << 30 << 1 << 16 << 0 << 0 << QSize(14, 16) << QSize(430, 26);
    QTest::newRow("long range") << 20 << 11 << 16 << 0 << 0 << QSize(14, 16) << QSize(290, 186);
    QTest::newRow("damage") << 40 << 12 << 8 << 0 << 4 << QSize(7, 12) << QSize(290, 154);
    QTest::newRow("status") << 20 << 15 << 16 << 0 << 2 << QSize(14, 20) << QSize(290, 310);
    QTest::newRow("message") << 56 << 20 << 8 << 0 << 2 << QSize(7, 10) << QSize(402, 210);
    QTest::newRow("galaxy") << 39 << 27 << 8 << 0 << 0 << QSize(7, 8) << QSize(283, 226);
    QTest::newRow("odd scale truncates")
        << 3 << 2 << 12 << 1 << 1 << QSize(12, 13) << QSize(46, 36);
}

void ScreenWidgetTest::sizes() {
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, dotScale);
    QFETCH(int, columnGap);
    QFETCH(int, rowGap);
    QFETCH(QSize, cell);
    QFETCH(QSize, panel);
    QWidget owner;
    RQVScreen screen(&owner, MixedFont(), columns, rows, dotScale, columnGap, rowGap);
    QCOMPARE(screen.parentWidget(), &owner);
    QCOMPARE(QSize(screen.CellWidth, screen.CellHeight), cell);
    QCOMPARE(screen.size(), panel);
    QCOMPARE(screen.minimumSize(), cell + QSize(10, 10));
    QCOMPARE(screen.Picture().size(), panel);
    QCOMPARE(screen.Grid.Columns, columns);
    QCOMPARE(screen.Grid.Rows, rows);
}

void ScreenWidgetTest::normalDotsAtScale8AreTheSetBits() {
    const Font font = MixedFont();
    const GlyphPictures pictures = DrawGlyphPictures(font, 8, 7, 10, DotSize::Small);
    for (int g = 0; g < GlyphCount; ++g) {
        QImage expected = BlackWith(QSize(7, 10), QRect());
        for (int column = 0; column < GlyphColumns; ++column)
            for (int row = 0; row < GlyphRows; ++row)
                if (font[g][column] >> row & 1)
                    expected.setPixel(column, row, White);
        QCOMPARE(pictures[g], expected);
    }
}

// A large dot at scale 8 fills the two-by-two box up and left of its position, cut off
// at the top and left edges of the cell.
void ScreenWidgetTest::boldDotsAtScale8_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QRect>("box");

    QTest::newRow("top left corner") << 0 << 0 << QRect(0, 0, 2, 2);
    QTest::newRow("top edge") << 3 << 0 << QRect(2, 0, 2, 1);
    QTest::newRow("left edge") << 0 << 3 << QRect(0, 2, 1, 2);
    QTest::newRow("inside") << 3 << 4 << QRect(2, 3, 2, 2);
    QTest::newRow("bottom right") << 6 << 7 << QRect(5, 6, 2, 2);
}

void ScreenWidgetTest::boldDotsAtScale8() {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QRect, box);
    const GlyphPictures pictures = DrawGlyphPictures(OneDot(column, row), 8, 7, 8, DotSize::Large);
    QCOMPARE(pictures[0], BlackWith(QSize(7, 8), box));
}

// At scale 16 a small dot is a bar one pixel wide and two high; a large dot fills the
// three-by-three box around its centre, cut off at the top and left edges.
void ScreenWidgetTest::dotsAtScale16_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QRect>("small");
    QTest::addColumn<QRect>("large");

    for (int column = 0; column < GlyphColumns; ++column)
        for (int row = 0; row < GlyphRows; ++row) {
            const int left = std::max(2 * column - 1, 0);
            const int top = std::max(2 * row - 1, 0);
            QTest::addRow("dot %d,%d", column, row)
                << column << row << QRect(2 * column, 2 * row, 1, 2)
                << QRect(QPoint(left, top), QPoint(2 * column + 1, 2 * row + 1));
        }
}

void ScreenWidgetTest::dotsAtScale16() {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QRect, small);
    QFETCH(QRect, large);
    const Font font = OneDot(column, row);
    QCOMPARE(DrawGlyphPictures(font, 16, 14, 16, DotSize::Small)[0],
             BlackWith(QSize(14, 16), small));
    QCOMPARE(DrawGlyphPictures(font, 16, 14, 16, DotSize::Large)[0],
             BlackWith(QSize(14, 16), large));
}

void ScreenWidgetTest::screenDrawsGlyphsAtItsOwnScale() {
    const Font font = MixedFont();
    RQVScreen screen(nullptr, font, 20, 15, 16, 0, 2);
    screen.Picture(); // the glyphs are drawn with the first picture
    const GlyphPictures normal = DrawGlyphPictures(font, 16, 14, 20, DotSize::Small);
    const GlyphPictures bold = DrawGlyphPictures(font, 16, 14, 20, DotSize::Large);
    for (int g = 0; g < GlyphCount; ++g) {
        QCOMPARE((*screen.NormalGlyphs)[g], normal[g]);
        QCOMPARE((*screen.BoldGlyphs)[g], bold[g]);
    }
}

// The screens of one dot scale and font share one drawing of their glyphs, whatever their
// row gaps; a screen of another dot scale or font has its own.
void ScreenWidgetTest::screensOfOneDotScaleShareTheirGlyphs() {
    RQVScreen message(nullptr, ScreenFont, 56, 20, 8, 0, 2);
    RQVScreen damage(nullptr, ScreenFont, 40, 12, 8, 0, 4);
    RQVScreen status(nullptr, ScreenFont, 20, 15, 16, 0, 2);
    RQVScreen otherFont(nullptr, MixedFont(), 40, 12, 8, 0, 4);
    for (RQVScreen* screen : {&message, &damage, &status, &otherFont})
        screen->Picture();
    QCOMPARE(message.NormalGlyphs, damage.NormalGlyphs);
    QCOMPARE(message.BoldGlyphs, damage.BoldGlyphs);
    QVERIFY(message.NormalGlyphs != message.BoldGlyphs);
    QVERIFY(message.NormalGlyphs != status.NormalGlyphs);
    QVERIFY(message.NormalGlyphs != otherFont.NormalGlyphs);
}

void ScreenWidgetTest::cellsShowTheirGlyphInTheirColour_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<RColour>("colour");
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<int>("glyph");

    QTest::newRow("letter") << "A" << Odd << false << GlyphIndex(u'A');
    QTest::newRow("highlighted letter") << "A" << Odd << true << GlyphIndex(u'A');
    QTest::newRow("white") << "z" << Colours::White << false << GlyphIndex(u'z');
    QTest::newRow("red") << "#" << Colours::Red << true << GlyphIndex(u'#');
    QTest::newRow("accented letter") << QString(QChar(0xE9)) << Odd << false << GlyphIndex(u'~');
    QTest::newRow("carriage return") << "\r" << Odd << false << GlyphIndex(u'~');
    QTest::newRow("delete") << QString(QChar(127)) << Odd << true << GlyphIndex(u'~');
}

void ScreenWidgetTest::cellsShowTheirGlyphInTheirColour() {
    QFETCH(QString, text);
    QFETCH(RColour, colour);
    QFETCH(bool, highlight);
    QFETCH(int, glyph);
    RQVScreen screen(nullptr, MixedFont(), 4, 3, 8, 0, 2);
    screen.WriteText("AB", Colours::Green);
    screen.WriteLine("", Colours::White);
    screen.WriteText("x", Colours::Cyan);
    screen.WriteText(text, colour, highlight);

    const QImage picture = screen.Picture();
    const GlyphPictures& glyphs = highlight ? *screen.BoldGlyphs : *screen.NormalGlyphs;
    const auto shown = [&](const QImage& glyph, RColour in) { return ShownIn(screen, glyph, in); };
    QCOMPARE(Cell(picture, screen, 1, 1), shown(glyphs[glyph], colour));
    // Its neighbours are untouched by it.
    QCOMPARE(Cell(picture, screen, 1, 0),
             shown((*screen.NormalGlyphs)[GlyphIndex(u'x')], Colours::Cyan));
    QCOMPARE(Cell(picture, screen, 0, 1),
             shown((*screen.NormalGlyphs)[GlyphIndex(u'B')], Colours::Green));
    QCOMPARE(Cell(picture, screen, 1, 2),
             shown((*screen.NormalGlyphs)[GlyphIndex(u' ')], Colours::White));
}

// Composing works at any cell width, not only at the widths the game's screens use.
void ScreenWidgetTest::everyCellShowsItsGlyph_data() {
    QTest::addColumn<int>("dotScale");
    QTest::addColumn<int>("columnGap");

    QTest::newRow("7 pixels wide") << 8 << 0;
    QTest::newRow("14 pixels wide") << 16 << 0;
    QTest::newRow("12 pixels wide") << 12 << 1;
    QTest::newRow("3 pixels wide") << 4 << 0;
}

void ScreenWidgetTest::everyCellShowsItsGlyph() {
    QFETCH(int, dotScale);
    QFETCH(int, columnGap);
    RQVScreen screen(nullptr, MixedFont(), 9, 3, dotScale, columnGap, 1);
    const RColour colours[] = {Colours::White, Odd, Colours::Cyan, Colours::Red};
    for (int i = 0; i < 20; ++i)
        screen.WriteText(QString(QChar(u'0' + i * 4)), colours[i % 4], i % 3 == 0);

    const QImage picture = screen.Picture();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 9; ++column) {
            const ScreenCell& cell = screen.Grid.At(row, column);
            const GlyphPictures& glyphs =
                cell.Highlight ? *screen.BoldGlyphs : *screen.NormalGlyphs;
            QCOMPARE(Cell(picture, screen, row, column),
                     ShownIn(screen, glyphs[GlyphIndex(cell.Char)], cell.Colour));
        }
}

void ScreenWidgetTest::cellColourReachesEachChannel() {
    Font font{};
    font[GlyphIndex(u'#')].fill(0xFF);
    RQVScreen screen(nullptr, font, 2, 1, 8, 0, 2);
    screen.WriteText("#", Odd);
    const QImage picture = screen.Picture();
    QCOMPARE(picture.pixel(Margin, Margin), qRgb(0x5E, 0x9C, 0x2A));
    QCOMPARE(picture.pixel(Margin + 6, Margin + 7), qRgb(0x5E, 0x9C, 0x2A));
    QCOMPARE(picture.pixel(Margin, Margin + 8), Black); // the row gap
}

void ScreenWidgetTest::blankScreenIsBlackInsideABlueFrame() {
    // Every glyph but the blank one is solid, so only the blank glyph can leave the field black.
    Font font;
    font.fill(Glyph{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    font[GlyphIndex(u' ')] = {};
    QWidget owner;
    QPalette grey = owner.palette();
    grey.setColor(QPalette::Window, QColor(48, 48, 48));
    owner.setPalette(grey);
    RQVScreen screen(&owner, font, 40, 12, 8, 0, 4);
    QImage picture = screen.Picture();
    const int width = picture.width();
    const int height = picture.height();
    for (int y = Margin; y < height - Margin; ++y)
        for (int x = Margin; x < width - Margin; ++x)
            QCOMPARE(picture.pixel(x, y), Black);
    // The blue band: 5 pixels on every side, away from the rounded corners.
    for (int d = 0; d < Margin; ++d) {
        QCOMPARE(picture.pixel(d, height / 2), Blue);
        QCOMPARE(picture.pixel(width - 1 - d, height / 2), Blue);
        QCOMPARE(picture.pixel(width / 2, d), Blue);
        QCOMPARE(picture.pixel(width / 2, height - 1 - d), Blue);
    }
    // Outside the rounded corners the owner's background colour shows, also after it changes.
    const QRgb corners[] = {picture.pixel(0, 0), picture.pixel(width - 1, 0),
                            picture.pixel(0, height - 1), picture.pixel(width - 1, height - 1)};
    for (QRgb corner : corners)
        QCOMPARE(corner, qRgb(48, 48, 48));
    grey.setColor(QPalette::Window, QColor(10, 20, 30));
    owner.setPalette(grey);
    picture = screen.Picture();
    QCOMPARE(picture.pixel(width - 1, height - 1), qRgb(10, 20, 30));
    QCOMPARE(picture.pixel(width / 2, 0), Blue);
}

void ScreenWidgetTest::outOfOrderHatchesTheFieldOnly() {
    RQVScreen screen(nullptr, MixedFont(), 12, 4, 8, 0, 2);
    screen.WriteText("HATCH", Odd, false);
    screen.WriteText("ME", Colours::Yellow, true);
    const QImage working = screen.Picture();
    screen.Deactivate();
    const QImage hatched = screen.Picture();

    for (int y = 0; y < working.height(); ++y)
        for (int x = 0; x < working.width(); ++x) {
            const QRgb expected = InField(working, x, y)
                                      ? working.pixel(x, y) ^ Hatch(x - Margin, y - Margin)
                                      : working.pixel(x, y);
            QCOMPARE(hatched.pixel(x, y), expected);
        }
    // Blank cells from column 8 on, 56 pixels into the field: the hatch lines run red on
    // white through the field's top row at every multiple of 8 and one pixel before it.
    const int left = Margin + 8 * screen.CellWidth;
    QCOMPARE(hatched.pixel(left, Margin), 0xFFFF0000);
    QCOMPARE(hatched.pixel(left + 1, Margin + 1), 0xFFFF0000);
    QCOMPARE(hatched.pixel(left + 7, Margin), 0xFFFF0000);
    QCOMPARE(hatched.pixel(left + 6, Margin + 1), 0xFFFF0000);
    QCOMPARE(hatched.pixel(left + 1, Margin), White);
    QCOMPARE(hatched.pixel(left + 3, Margin + 1), White);
}

void ScreenWidgetTest::activateRestoresThePicture() {
    RQVScreen screen(nullptr, MixedFont(), 10, 3, 16, 0, 2);
    screen.WriteLine("STATUS", Colours::Green, true);
    const QImage working = screen.Picture();
    screen.Deactivate();
    QVERIFY(screen.Picture() != working);
    screen.Deactivate(); // twice out of order is still once hatched
    screen.Activate();
    QCOMPARE(screen.Picture(), working);
}

// Every change shows before the call that made it returns, and only where it changed: a
// write copies its cells to the screen, not the whole screen.
void ScreenWidgetTest::everyChangeShowsBeforeItsCallReturns() {
    QWidget window;
    RQVScreen screen(&window, MixedFont(), 3, 2, 8, 0, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    PaintAreas paints;
    screen.installEventFilter(&paints);

    screen.WriteText("AB", Colours::White);
    QCOMPARE(paints.Regions.size(), 1);
    QVERIFY(
        paints.Regions[0].boundingRect().contains(screen.CellArea(0, 0) | screen.CellArea(0, 1)));
    QVERIFY(!paints.Regions[0].boundingRect().contains(screen.CellArea(1, 2)));

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a write that scrolls", [&] { screen.WriteText("CDEFGH", Colours::White); }},
        {"a new line", [&] { screen.WriteLine("", Colours::White); }},
        {"out of order", [&] { screen.Deactivate(); }},
        {"working again", [&] { screen.Activate(); }},
        {"cleared", [&] { screen.ClearScreen(); }},
    };
    for (const auto& [change, call] : changes) {
        const QImage before = screen.Picture().copy();
        const qsizetype painted = paints.Regions.size();
        call();
        QVERIFY2(screen.Picture() != before, change);
        QVERIFY2(paints.Regions.size() > painted, change);
    }
    const qsizetype painted = paints.Regions.size();
    screen.ScrollUp(); // a blank screen scrolled looks the same
    QCOMPARE(paints.Regions.size(), painted);
}

// A screen brought up to date write by write shows what the same cells drawn whole show:
// rows painted whole and cells painted one by one meet without a seam, and nothing is
// painted outside the field. Cells 7, 14 or 28 pixels wide take the quicker whole-row
// painting.
void ScreenWidgetTest::writesShowWhatAWholeDrawingShows_data() {
    QTest::addColumn<int>("dotScale");
    QTest::addColumn<int>("rowGap");

    QTest::newRow("7 pixels wide, no row gap") << 8 << 0;
    QTest::newRow("7 pixels wide, a row gap") << 8 << 2;
    QTest::newRow("14 pixels wide") << 16 << 2;
    QTest::newRow("28 pixels wide") << 32 << 0;
    QTest::newRow("12 pixels wide, painted cell by cell") << 12 << 1;
}

void ScreenWidgetTest::writesShowWhatAWholeDrawingShows() {
    QFETCH(int, dotScale);
    QFETCH(int, rowGap);
    QWidget window;
    RQVScreen screen(&window, MixedFont(), 9, 3, dotScale, 0, rowGap);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const QImage blank = screen.Picture().copy();
    // What the window shows: the screen as first painted, then every area a write repainted.
    QImage shown(blank.size(), QImage::Format_RGB32);
    PaintInto(shown, screen, screen.rect());
    PaintAreas paints;
    screen.installEventFilter(&paints);
    const auto writeAt = [&](int row, int column, const QString& text, RColour colour,
                             bool highlight) {
        screen.Grid.CursorRow = row;
        screen.Grid.CursorColumn = column;
        screen.WriteText(text, colour, highlight);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"whole rows and part of one",
         [&] { writeAt(0, 0, "ABCDEFGHIJKLMNOPQRSTUV", Odd, false); }},
        {"more than half a row", [&] { writeAt(0, 2, "abcde", Colours::Cyan, true); }},
        {"the last cell alone", [&] { writeAt(1, 8, "#", Colours::Red, false); }},
        {"the first cell alone", [&] { writeAt(2, 0, "@", Colours::Yellow, true); }},
        {"half a row to its end", [&] { writeAt(2, 4, "vwxyz", Colours::Green, false); }},
        {"a scroll", [&] { screen.ScrollUp(); }},
        {"out of order", [&] { screen.Deactivate(); }},
        {"a write out of order", [&] { writeAt(1, 3, "Z", Colours::Red, true); }},
        {"working again", [&] { screen.Activate(); }},
    };
    for (const auto& [change, write] : writes) {
        paints.Regions.clear();
        write();
        for (const QRegion& region : paints.Regions)
            PaintInto(shown, screen, region);
        RQVScreen whole(nullptr, MixedFont(), 9, 3, dotScale, 0, rowGap);
        whole.Grid.Cells = screen.Grid.Cells;
        whole.Grid.Active = screen.Grid.Active;
        const QImage picture = whole.Picture();
        QVERIFY2(shown == picture, change);
        QVERIFY2(screen.Picture() == picture, change);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (!InField(picture, x, y) && picture.pixel(x, y) != blank.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("%1: (%2, %3) outside the field changed")
                                         .arg(change)
                                         .arg(x)
                                         .arg(y)));
    }
}

// A paint of part of the screen, as a window asks for where another widget covers the
// rest, cuts through cells and the frame: it writes what the whole picture shows there
// and nothing outside.
void ScreenWidgetTest::aPaintOfPartWritesThatPartOnly_data() {
    QTest::addColumn<int>("dotScale");
    QTest::newRow("7 pixels wide") << 8;
    QTest::newRow("12 pixels wide") << 12;
}

void ScreenWidgetTest::aPaintOfPartWritesThatPartOnly() {
    QFETCH(int, dotScale);
    RQVScreen screen(nullptr, MixedFont(), 9, 3, dotScale, 0, 1);
    screen.WriteText("ABCDEFGHIJKLMNOPQRSTUVWXYZ", Odd, true);
    const QImage picture = screen.Picture().convertToFormat(QImage::Format_RGB32);
    const QRegion part = QRegion(3, 4, 20, 9) + QRegion(15, 12, 30, 17) +
                         QRegion(picture.width() - 9, 2, 9, picture.height() - 4);
    QImage painted(picture.size(), QImage::Format_RGB32);
    painted.fill(Qt::magenta);
    PaintInto(painted, screen, part);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb expected = part.contains(QPoint(x, y)) ? picture.pixel(x, y) : 0xFFFF00FF;
            if (painted.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(painted.pixel(x, y), 0, 16)
                                     .arg(expected, 0, 16)));
        }
}

QTEST_MAIN(ScreenWidgetTest)
#include "ScreenWidgetTest.moc"
