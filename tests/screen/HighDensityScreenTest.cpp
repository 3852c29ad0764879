// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The character-cell screens drawn in device pixels. ctest runs this at ratio 1 and again
// with QT_SCALE_FACTOR at 2, 1.5 and 0.8; the checks of detail finer than a 1x picture
// enlarged run at ratio 2.
#include "ColouredGlyph.h"
#include "DeviceDetail.h"
#include "DrawingRatio.h"
#include "GlyphPictures.h"
#include "QtColour.h"
#include "RQVScreen.h"

#include <QTest>
#include <QtMath>

#include <memory>

namespace {

constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;
constexpr int Margin = 5;
constexpr int CornerRadius = 15;

// The ratio widgets are drawn at; the application's own is never below 1.
qreal Ratio() {
    return QWidget().devicePixelRatioF();
}

QString Alphabet() {
    QString text;
    for (char16_t code = 32; code <= 126; ++code)
        text += QChar(code);
    return text;
}

// The screen filled with every character in turn, some highlighted, in several colours.
void Fill(RQVScreen& screen) {
    const RColour colours[] = {Colours::White, Colours::Cyan, 0x2A9C5E, Colours::Yellow};
    const QString text = Alphabet();
    for (int i = 0; i < screen.Grid.Columns * screen.Grid.Rows - 1; ++i)
        screen.WriteText(text.mid(i % text.size(), 1), colours[i % 4], i % 3 == 0);
}

// A screen of the current data row.
std::unique_ptr<RQVScreen> FetchedScreen() {
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, dotScale);
    QFETCH(int, rowGap);
    return std::make_unique<RQVScreen>(nullptr, ScreenFont, columns, rows, dotScale, 0, rowGap);
}

// The screens of the game: columns, rows, dot scale, row gap.
void AddGameScreens() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("dotScale");
    QTest::addColumn<int>("rowGap");
    QTest::newRow("alert") << 30 << 1 << 16 << 0;
    QTest::newRow("long range") << 20 << 11 << 16 << 0;
    QTest::newRow("damage") << 40 << 12 << 8 << 4;
    QTest::newRow("status") << 20 << 15 << 16 << 2;
    QTest::newRow("message") << 56 << 20 << 8 << 2;
    QTest::newRow("galaxy") << 39 << 27 << 8 << 0;
}

} // namespace

class HighDensityScreenTest : public QObject {
    Q_OBJECT

private slots:
    void runsAtTheRatioAsked();
    void pictureFillsTheDevicePixels_data() { AddGameScreens(); }
    void pictureFillsTheDevicePixels();
    void cellsShowGlyphsDrawnAtTheDevicePitch_data() { AddGameScreens(); }
    void cellsShowGlyphsDrawnAtTheDevicePitch();
    void frameBandKeepsItsWidth();
    void aScaledScreenPaintsEveryDevicePixel_data() { AddGameScreens(); }
    void aScaledScreenPaintsEveryDevicePixel();
    void glyphsHaveDetailAtDevicePixels_data();
    void glyphsHaveDetailAtDevicePixels();
    void frameCornersHaveDetailAtDevicePixels();
    void hatchLinesStepByOneDevicePixel();
};

void HighDensityScreenTest::runsAtTheRatioAsked() {
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    QVERIFY(std::abs(Ratio() - (asked.isEmpty() ? 1.0 : asked.toDouble())) < 0.001);
}

// The picture has a pixel for every device pixel of the widget, and the widget shows it
// pixel for pixel.
void HighDensityScreenTest::pictureFillsTheDevicePixels() {
    const std::unique_ptr<RQVScreen> fetched = FetchedScreen();
    RQVScreen& screen = *fetched;
    Fill(screen);
    const QImage picture = screen.Picture();
    QCOMPARE(picture.size(), (QSizeF(screen.size()) * Ratio()).toSize());
    QCOMPARE(picture.devicePixelRatio(), screen.devicePixelRatioF());
    QCOMPARE(Plain(screen.grab().toImage()), Plain(picture));
    // Painted into an image of its ratio, as into a window, it writes the same pixels itself.
    QImage painted(picture.size(), QImage::Format_ARGB32_Premultiplied);
    painted.setDevicePixelRatio(picture.devicePixelRatio());
    painted.fill(Qt::magenta);
    screen.render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(Plain(painted), Plain(picture));
}

// In a window shown at a scale of its own, the layout gives the screen its size in whole
// pixels of the widget, which at a higher density can be a device pixel more than the
// picture: that pixel too is painted, in the window's colour, and keeps nothing from before.
void HighDensityScreenTest::aScaledScreenPaintsEveryDevicePixel() {
    if (Ratio() < 1)
        QSKIP("below ratio 1 a widget covers its last device pixels only in part");
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, dotScale);
    QFETCH(int, rowGap);
    for (const qreal scale : {1.0187, 0.8133, 1.37}) {
        QWidget window;
        SetDesignScale(window, scale);
        RQVScreen scaled(&window, ScreenFont, columns, rows, dotScale, 0, rowGap);
        const QSize designed = scaled.size();
        scaled.resize(qRound(designed.width() * scale), qRound(designed.height() * scale));
        Fill(scaled);
        QImage painted((QSizeF(scaled.size()) * Ratio()).toSize(),
                       QImage::Format_ARGB32_Premultiplied);
        painted.setDevicePixelRatio(Ratio());
        painted.fill(Qt::magenta);
        scaled.render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                QVERIFY2(painted.pixel(x, y) != QColor(Qt::magenta).rgba(),
                         qPrintable(QStringLiteral("scale %1: pixel %2,%3 unpainted")
                                        .arg(scale)
                                        .arg(x)
                                        .arg(y)));
    }
}

// Every cell, whatever its place: at fractional ratios the cells differ by a pixel in size
// and must still tile the field and show the glyph drawn at that cell's own origin.
void HighDensityScreenTest::cellsShowGlyphsDrawnAtTheDevicePitch() {
    const std::unique_ptr<RQVScreen> fetched = FetchedScreen();
    RQVScreen& screen = *fetched;
    QFETCH(int, dotScale);
    const int columns = screen.Grid.Columns;
    const int rows = screen.Grid.Rows;
    Fill(screen);
    const QImage picture = screen.Picture();
    const QSize largest(qCeil(screen.CellWidth * Ratio()), qCeil(screen.CellHeight * Ratio()));
    const GlyphPictures normal = DrawGlyphPictures(ScreenFont, dotScale * Ratio(), largest.width(),
                                                   largest.height(), DotSize::Small);
    const GlyphPictures bold = DrawGlyphPictures(ScreenFont, dotScale * Ratio(), largest.width(),
                                                 largest.height(), DotSize::Large);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const QRect cell = screen.CellRect(row, column);
            QVERIFY(cell.width() >= largest.width() - 1 && cell.width() <= largest.width());
            QVERIFY(cell.height() >= largest.height() - 1 && cell.height() <= largest.height());
            if (column > 0)
                QCOMPARE(cell.left(), screen.CellRect(row, column - 1).right() + 1);
            if (row > 0)
                QCOMPARE(cell.top(), screen.CellRect(row - 1, column).bottom() + 1);
            const ScreenCell& shown = screen.Grid.At(row, column);
            const QImage& glyph = (shown.Highlight ? bold : normal)[GlyphIndex(shown.Char)];
            const QImage expected =
                Coloured(glyph.copy(QRect(QPoint(0, 0), cell.size())), shown.Colour);
            if (Plain(picture.copy(cell)) != expected)
                QFAIL(qPrintable(QStringLiteral("cell %1,%2").arg(row).arg(column)));
        }
    // The field ends where the frame's band begins.
    const QRect last = screen.CellRect(rows - 1, columns - 1);
    QCOMPARE(last.right() + 1, qRound((screen.width() - Margin) * Ratio()));
    QCOMPARE(last.bottom() + 1, qRound((screen.height() - Margin) * Ratio()));
}

void HighDensityScreenTest::frameBandKeepsItsWidth() {
    RQVScreen screen(nullptr, ScreenFont, 40, 12, 8, 0, 4);
    const QImage picture = screen.Picture();
    const int middle = picture.height() / 2;
    int band = 0;
    while (picture.pixel(band, middle) == Blue)
        ++band;
    QVERIFY(std::abs(band - Margin * Ratio()) <= 0.5);
    QCOMPARE(picture.pixel(picture.width() / 2, picture.height() - 1), Blue);
}

void HighDensityScreenTest::glyphsHaveDetailAtDevicePixels_data() {
    QTest::addColumn<int>("dotScale");
    QTest::addColumn<bool>("highlight");
    QTest::newRow("small dots at scale 8") << 8 << false;
    QTest::newRow("large dots at scale 8") << 8 << true;
    QTest::newRow("small dots at scale 16") << 16 << false;
    QTest::newRow("large dots at scale 16") << 16 << true;
}

// A letter shown at ratio 2 is not the 1x letter enlarged: its dots are drawn with device
// pixels of their own.
void HighDensityScreenTest::glyphsHaveDetailAtDevicePixels() {
    if (Ratio() != 2)
        QSKIP("compared with an enlargement at ratio 2");
    QFETCH(int, dotScale);
    QFETCH(bool, highlight);
    RQVScreen screen(nullptr, ScreenFont, 4, 1, dotScale, 0, 2);
    screen.WriteText("A", Colours::White, highlight);
    const QImage cell = Plain(screen.Picture().copy(screen.CellRect(0, 0)));
    const QImage oneX =
        DrawGlyphPictures(ScreenFont, dotScale, screen.CellWidth, screen.CellHeight,
                          highlight ? DotSize::Large : DotSize::Small)[GlyphIndex(u'A')];
    QVERIFY(cell != Enlarged(oneX));
    QVERIFY(HasDeviceDetail(cell));
}

void HighDensityScreenTest::frameCornersHaveDetailAtDevicePixels() {
    if (Ratio() != 2)
        QSKIP("compared with an enlargement at ratio 2");
    RQVScreen screen(nullptr, ScreenFont, 20, 11, 16, 0, 0);
    const QImage picture = Plain(screen.Picture());
    const int corner = 2 * CornerRadius;
    QVERIFY(HasDeviceDetail(picture.copy(0, 0, corner, corner)));
    QVERIFY(HasDeviceDetail(
        picture.copy(picture.width() - corner, picture.height() - corner, corner, corner)));
}

// The overlay XORed over the field: lines two device pixels thick, as at 1x they are one
// pixel thick, whose edges step diagonally by single device pixels.
void HighDensityScreenTest::hatchLinesStepByOneDevicePixel() {
    if (Ratio() != 2)
        QSKIP("compared with an enlargement at ratio 2");
    RQVScreen screen(nullptr, ScreenFont, 12, 4, 8, 0, 2);
    const QImage working = Plain(screen.Picture());
    screen.Deactivate();
    const QImage hatched = Plain(screen.Picture());
    const QRect field(screen.CellRect(0, 0).topLeft(), screen.CellRect(3, 11).bottomRight());
    QImage overlay(field.size(), QImage::Format_RGB32);
    for (int y = 0; y < field.height(); ++y)
        for (int x = 0; x < field.width(); ++x)
            overlay.setPixel(x, y,
                             0xFF000000 | (working.pixel(field.x() + x, field.y() + y) ^
                                           hatched.pixel(field.x() + x, field.y() + y)));
    QVERIFY(HasDeviceDetail(overlay));
    // Each line crosses a row as a run of two red pixels, two lines every 16 pixels; one
    // device row further down, each run has moved one device pixel sideways.
    const auto runStartsAt = [&overlay](int x, int y) {
        return x >= 0 && overlay.pixel(x, y) == Red && (x == 0 || overlay.pixel(x - 1, y) != Red);
    };
    constexpr int Row = 4;
    int runs = 0;
    for (int x = 1; x < overlay.width() - 2; ++x) {
        if (!runStartsAt(x, Row))
            continue;
        QCOMPARE(overlay.pixel(x + 1, Row), Red);
        QVERIFY(overlay.pixel(x + 2, Row) != Red);
        QVERIFY(runStartsAt(x + 1, Row + 1) || runStartsAt(x - 1, Row + 1));
        ++runs;
    }
    QVERIFY(runs >= 2 * (overlay.width() / 16));
}

QTEST_MAIN(HighDensityScreenTest)
#include "HighDensityScreenTest.moc"
