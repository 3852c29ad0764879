// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dot font as a reader meets it at the scales windows come out at: below 1 (a laptop's
// screen with a panel, half a screen, a netbook), at 1, and between and at whole pixels
// above it. Letters that differ as dots stay apart as pictures, a gap between two dots
// shows, and above a pixel every dot of a glyph is drawn alike.
#include "GlyphPictures.h"
#include "ScreenFont.h"

#include <QTest>

#include <algorithm>
#include <limits>

namespace {

// The dot scales of the game's screens: a dot a pixel apart, and two.
constexpr int DotScales[] = {8, 16};

// How far apart two glyph pictures are: the sum over their pixels of the difference in
// grey, in whole white pixels.
double Difference(const QImage& a, const QImage& b) {
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / 255.0;
}

// The grey of a line of a picture, pixel by pixel.
QList<int> Line(const QImage& picture, int y) {
    QList<int> greys;
    for (int x = 0; x < picture.width(); ++x)
        greys.append(qGray(picture.pixel(x, y)));
    return greys;
}

// The lit runs of a line: how many pixels wide each is.
QList<int> LitRuns(const QList<int>& line) {
    QList<int> runs;
    int run = 0;
    for (const int grey : line + QList<int>{0}) {
        if (grey > 0) {
            ++run;
        } else if (run > 0) {
            runs.append(run);
            run = 0;
        }
    }
    return runs;
}

// A glyph of one row of dots, every other one lit: four dots with a dot's gap between.
Glyph EveryOtherDot() {
    return {1, 0, 1, 0, 1, 0, 1};
}

// The pixel lines where dot row 0 shows: every line of the picture with a lit pixel.
QList<int> LitLines(const QImage& picture) {
    QList<int> lines;
    for (int y = 0; y < picture.height(); ++y) {
        const QList<int> line = Line(picture, y);
        if (std::any_of(line.begin(), line.end(), [](int grey) { return grey > 0; }))
            lines.append(y);
    }
    return lines;
}

std::array<Glyph, GlyphCount> OnlyGlyph(const Glyph& glyph) {
    std::array<Glyph, GlyphCount> table{};
    table[0] = glyph;
    return table;
}

} // namespace

class ReadableGlyphsTest : public QObject {
    Q_OBJECT

    // wholePixels: only the small dots a pixel or more apart.
    void AddScales(bool wholePixels) {
        QTest::addColumn<double>("dotScale");
        QTest::addColumn<DotSize>("size");
        for (const double scale : {0.6, 0.78, 0.92, 1.0, 1.37, 2.0})
            for (const int designed : DotScales)
                for (const DotSize size : {DotSize::Small, DotSize::Large})
                    if (!wholePixels || (designed * scale >= 8 && size == DotSize::Small))
                        QTest::addRow("%s dots %d at scale %.2f",
                                      size == DotSize::Small ? "small" : "large", designed, scale)
                            << designed * scale << size;
    }

private slots:
    // Two characters that differ as dots differ as pictures by at least a quarter of the
    // ink of one dot, whatever the scale: letters that merge into the same blot, as "5"
    // into "3", are the first thing a reader loses. (The lower case from m on repeats the
    // capitals, and a to l are pieces of the icons.)
    void DifferentCharactersStayApart_data() { AddScales(false); }
    void DifferentCharactersStayApart() {
        QFETCH(double, dotScale);
        QFETCH(DotSize, size);
        const int width = qCeil(dotScale * GlyphColumns / 8);
        const GlyphPictures pictures =
            DrawGlyphPictures(ScreenFont, dotScale, width, GlyphHeight(dotScale), size);
        const GlyphPictures oneDot = DrawGlyphPictures(
            OnlyGlyph({0, 0, 0, 1 << 3, 0, 0, 0}), dotScale, width, GlyphHeight(dotScale), size);
        const double dotInk = Difference(oneDot[0], oneDot[1]);
        double closest = std::numeric_limits<double>::max();
        QString pair;
        for (char16_t a = 32; a < 'a'; ++a)
            for (char16_t b = a + 1; b < 'a'; ++b) {
                if (ScreenFont[GlyphIndex(a)] == ScreenFont[GlyphIndex(b)])
                    continue;
                const double apart =
                    Difference(pictures[GlyphIndex(a)], pictures[GlyphIndex(b)]) / dotInk;
                if (apart < closest) {
                    closest = apart;
                    pair = QStringLiteral("'%1' and '%2'").arg(QChar(a)).arg(QChar(b));
                }
            }
        qInfo("closest %s: %.2f", qPrintable(pair), closest);
        QVERIFY2(closest >= 0.25, qPrintable(QStringLiteral("%1: %2").arg(pair).arg(closest)));
    }

    // From a pixel per dot up, a dot's gap between two small dots is a dark pixel at least,
    // and the four dots of a row are drawn alike, however the pitch falls on the pixels.
    // (Large dots, of highlighted text, are as wide as they are apart.)
    void AGapBetweenDotsShows_data() { AddScales(true); }
    void AGapBetweenDotsShows() {
        QFETCH(double, dotScale);
        QFETCH(DotSize, size);
        const int width = qCeil(dotScale * (GlyphColumns + 1) / 8);
        const QImage picture = DrawGlyphPictures(OnlyGlyph(EveryOtherDot()), dotScale, width,
                                                 GlyphHeight(dotScale), size)[0];
        const QList<int> lines = LitLines(picture);
        QVERIFY(!lines.isEmpty());
        QList<int> first;
        for (const int y : lines) {
            const QList<int> runs = LitRuns(Line(picture, y));
            QCOMPARE(runs.size(), 4);
            if (first.isEmpty())
                first = runs;
            QVERIFY2(
                std::all_of(runs.begin(), runs.end(), [&](int run) { return run == first[0]; }),
                qPrintable(QStringLiteral("line %1: runs %2")
                               .arg(y)
                               .arg(QString::number(runs[0]) + "," + QString::number(runs[1]) +
                                    "," + QString::number(runs[2]) + "," +
                                    QString::number(runs[3]))));
        }
    }
};

QTEST_MAIN(ReadableGlyphsTest)
#include "ReadableGlyphsTest.moc"
