// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenFont.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTest>

namespace {

// Checks the screen font's glyph table and the mapping from character codes to its entries.
// GlyphOf resolves a code through GlyphIndex, HasDot reads one bit of the glyph found, and Picture
// joins such dots into text rows that can be compared with drawn ones. Some tests pin exact bytes,
// indices or pictures. Others sweep the printable codes 32 to 126 for rules about spacing,
// visibility and distinctness. The tests keep no state between them and only read the table, so
// their order does not matter.
const Glyph& GlyphOf(int code) {
    return ScreenFont[GlyphIndex(static_cast<char16_t>(code))];
}

// Each byte of a glyph is one dot column, with bit 0 as the top row. The shift binds tighter than
// the mask, so this is (glyph[column] >> row) & 1. Column 0 of 'A' is 7C, bits 2 to 6, so its dots
// lie in rows 2 to 6. The row must be 0 to 7 and the column 0 to 6.
bool HasDot(const Glyph& glyph, int column, int row) {
    return (glyph[column] >> row & 1) != 0;
}

// The dots of some characters written into neighbouring cells with no gap, one string
// per dot row, '#' for a dot and '.' for none.
QStringList Picture(QStringView text) {
    QStringList rows;
    // The dot row is the outer loop because a string runs across all the cells: three characters
    // give eight strings of 21 dots. An empty text gives eight empty strings.
    for (int k = 0; k < GlyphRows; ++k) {
        QString row;
        for (QChar unit : text) {
            const Glyph& glyph = GlyphOf(unit.unicode());
            for (int i = 0; i < GlyphColumns; ++i)
                row += HasDot(glyph, i, k) ? u'#' : u'.';
        }
        rows << row;
    }
    return rows;
}

// Labels test rows and failure messages, for example 'A' (65). The number tells characters apart
// that are hard to recognise in a log, such as the space.
QString Name(int code) {
    return QStringLiteral("'%1' (%2)").arg(QChar(code)).arg(code);
}

bool IsIconPiece(int code) {
    return code >= 'a' && code <= 'l';
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name without that ending, which then runs once per row, so the two names must change
// together.
class ScreenFontTest : public QObject {
    Q_OBJECT

private slots:
    void fixedGlyphs_data();
    void fixedGlyphs();
    void glyphIndex_data();
    void glyphIndex();
    void lowerCaseFromMShowsCapitals();
    void glyphsKeepTheSpacingColumnAndRow();
    void graveAccentIsTwoDotsTopLeft();
    void everyCharacterIsVisibleAndDistinct();
    void iconPictures_data();
    void iconPictures();
};

// The icon pieces a to l are pinned here as column bytes and again in iconPictures_data as dots,
// so redrawing one means changing both.
void ScreenFontTest::fixedGlyphs_data() {
    QTest::addColumn<QChar>("character");
    QTest::addColumn<QByteArray>("columns");

    const struct {
        char character;
        const char* hex;
    } rows[] = {
        {'A', "7C 0A 09 09 0A 7C 00"}, {'0', "3E 51 49 49 45 3E 00"}, {',', "00 80 E0 60 00 00 00"},
        {'_', "80 80 80 80 80 80 80"}, {'|', "00 00 00 FF 00 00 00"}, {'~', "00 02 01 02 01 00 00"},
        {' ', "00 00 00 00 00 00 00"}, {'a', "04 04 04 0E 0E 06 04"}, {'b', "34 7C 70 72 32 32 3E"},
        {'c', "12 12 02 02 02 02 02"}, {'d', "0C 1E 0E 0C 04 04 04"}, {'e', "04 04 04 04 0C 0C 0C"},
        {'f', "6C 6E 7E 7E 72 60 60"}, {'g', "00 00 00 00 00 00 10"}, {'h', "10 16 7E FF 7E 16 10"},
        {'i', "10 00 00 00 00 00 00"}, {'j', "00 00 00 00 00 00 00"}, {'k', "18 3C 7E 7E 3E 1C 00"},
        {'l', "00 00 00 00 00 00 00"},
    };
    for (const auto& row : rows)
        QTest::newRow(qPrintable(Name(row.character)))
            << QChar(row.character) << QByteArray::fromHex(row.hex);
}

void ScreenFontTest::fixedGlyphs() {
    QFETCH(QChar, character);
    QFETCH(QByteArray, columns);

    const Glyph& glyph = GlyphOf(character.unicode());
    // The explicit length matters: glyphs contain zero bytes, and a copy that stopped at the first
    // one would cut 'A' short and leave ',' empty.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(glyph.data()), GlyphColumns), columns);
}

void ScreenFontTest::glyphIndex_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");

    QTest::newRow("space") << 32 << 0;
    // The table starts at the space, so an index is the code less 32: 65 - 32 = 33 here.
    QTest::newRow("A") << int('A') << 33;
    QTest::newRow("m") << int('m') << 77;
    QTest::newRow("tilde") << 126 << 94;
    // Everything the font has no glyph for falls back to the tilde.
    QTest::newRow("NUL") << 0 << 94;
    QTest::newRow("line feed") << 10 << 94;
    QTest::newRow("carriage return") << 13 << 94;
    // 31 and 127 lie directly outside the range 32 to 126 and so test both of its edges.
    QTest::newRow("unit separator") << 31 << 94;
    QTest::newRow("DEL") << 127 << 94;
    QTest::newRow("e acute") << 0xE9 << 94;
    QTest::newRow("em dash") << 0x2014 << 94;
    QTest::newRow("FFFF") << 0xFFFF << 94;
}

void ScreenFontTest::glyphIndex() {
    QFETCH(int, code);
    QFETCH(int, index);

    QCOMPARE(GlyphIndex(static_cast<char16_t>(code)), index);
}

// 'm' has its own index, 77, so the capitals' shapes are stored a second time. A change to a
// capital from M to Z must be made to its lower-case entry too, or this fails.
void ScreenFontTest::lowerCaseFromMShowsCapitals() {
    for (char lower = 'm'; lower <= 'z'; ++lower) {
        const char upper = lower - 'a' + 'A';
        QCOMPARE(Picture(QString(QChar(lower))), Picture(QString(QChar(upper))));
    }
}

// Column 6 and row 7 separate neighbouring cells. Only the descenders of ',' and ';'
// and the joining '_' and bar may use them; the icon pieces fill their cells freely.
void ScreenFontTest::glyphsKeepTheSpacingColumnAndRow() {
    // Starts after the space, whose seven zero columns fixedGlyphs already pins.
    for (int code = 33; code <= 126; ++code) {
        const Glyph& glyph = GlyphOf(code);
        bool rowSeven = false;
        for (int i = 0; i < GlyphColumns; ++i)
            rowSeven = rowSeven || HasDot(glyph, i, 7);

        // The descender is required, not just allowed, while column 6 must still stay empty. '_'
        // has its row 7 dot in all seven columns and '|' fills all eight rows, so repeated ones
        // join up with no gap.
        if (code == ',' || code == ';') {
            QVERIFY2(rowSeven, qPrintable(Name(code) + " has no descender"));
            QVERIFY2(glyph[6] == 0, qPrintable(Name(code) + " uses column 6"));
        } else if (code != '_' && code != '|' && !IsIconPiece(code)) {
            QVERIFY2(!rowSeven, qPrintable(Name(code) + " uses row 7"));
            QVERIFY2(glyph[6] == 0, qPrintable(Name(code) + " uses column 6"));
        }
    }
}

// The position check inside the loops names the stray dot. The count at the end is needed as well,
// since a blank glyph would pass the position check.
void ScreenFontTest::graveAccentIsTwoDotsTopLeft() {
    const Glyph& glyph = GlyphOf('`');
    int dots = 0;
    for (int i = 0; i < GlyphColumns; ++i) {
        for (int k = 0; k < GlyphRows; ++k) {
            if (HasDot(glyph, i, k)) {
                ++dots;
                QVERIFY2(i < 3 && k < 3,
                         qPrintable(QStringLiteral("dot at column %1, row %2").arg(i).arg(k)));
            }
        }
    }
    QCOMPARE(dots, 2);
}

// A character that shows nothing, or looks exactly like another, cannot be read; a
// duplicate also gives away a glyph drawn twice or the table slipping by one place.
// Lower case from m on repeats the capitals on purpose, and the icon pieces j and l
// are blank cells of their pictures.
void ScreenFontTest::everyCharacterIsVisibleAndDistinct() {
    QList<int> codes;
    for (int code = 32; code <= 126; ++code) {
        // The capitals stay in the list, so leaving out m to z does not leave their shapes
        // unchecked.
        if (code == 'j' || code == 'l' || (code >= 'm' && code <= 'z'))
            continue;
        codes << code;
    }

    for (int code : codes) {
        const Glyph& glyph = GlyphOf(code);
        if (code != ' ')
            QVERIFY2(glyph != Glyph{}, qPrintable(Name(code) + " is blank"));
        for (int other : codes) {
            // Comparing only with higher codes takes each pair once and keeps a glyph from being
            // compared with itself.
            if (other > code)
                QVERIFY2(glyph != GlyphOf(other),
                         qPrintable(Name(code) + " looks like " + Name(other)));
        }
    }
}

// Each picture is 21 dots wide, seven per piece, so a shape may cross the cell borders. The long
// bar of the starbase runs from column 6, the last of 'g', to column 14, the first of 'i'. Pieces
// out of order or shifted by a column would break it.
void ScreenFontTest::iconPictures_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("picture");

    // clang-format off
    QTest::newRow("ship") << QStringLiteral("abc")
                          << QStringList{".....................",
                                         "...###....###########",
                                         "#########....#.......",
                                         "...##...#....#.......",
                                         ".......#########.....",
                                         ".......#######.......",
                                         "........###..........",
                                         "....................."};
    QTest::newRow("enemy") << QStringLiteral("def")
                           << QStringList{".....................",
                                          ".##............####..",
                                          "##################...",
                                          "####.......#######...",
                                          ".#..............###..",
                                          "..............#######",
                                          "..............#######",
                                          "....................."};
    QTest::newRow("starbase") << QStringLiteral("ghi")
                              << QStringList{"..........#..........",
                                             "........#####........",
                                             "........#####........",
                                             ".........###.........",
                                             "......#########......",
                                             ".........###.........",
                                             ".........###.........",
                                             "..........#.........."};
    QTest::newRow("star") << QStringLiteral("jkl")
                          << QStringList{".....................",
                                         ".........###.........",
                                         "........#####........",
                                         ".......######........",
                                         ".......######........",
                                         "........####.........",
                                         ".........##..........",
                                         "....................."};
    // clang-format on
}

void ScreenFontTest::iconPictures() {
    QFETCH(QString, text);
    QFETCH(QStringList, picture);

    QCOMPARE(Picture(text), picture);
}

// No application object is created, which is enough here because the tests use no widgets or event
// loop.
QTEST_APPLESS_MAIN(ScreenFontTest)

#include "ScreenFontTest.moc"
