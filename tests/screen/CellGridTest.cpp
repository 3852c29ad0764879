// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CellGrid.h"

#include <QTest>

#include <functional>

using Script = std::function<void(RCellGrid&)>;
// Checks a cell grid's text, cell attributes, cursor and Changed calls after scripted writes. The
// data tables hold each case as a callable, which is why the function type is made known to Qt's
// meta-type system here. The data function fills the rows, then the test body builds a fresh grid,
// runs the row's script on it and compares the outcome with the row's expected columns. No grid
// outlives its test function, so the cases don't depend on each other.
Q_DECLARE_METATYPE(Script)

namespace {

// Rows are taken at full width, so expected strings must be padded with blanks: "AB" on five
// columns is compared as "AB   ".
QStringList RowTexts(const RCellGrid& grid) {
    QStringList rows;
    for (int row = 0; row < grid.Rows; ++row)
        rows << grid.RowText(row);
    return rows;
}

} // namespace

class CellGridTest : public QObject {
    Q_OBJECT

private slots:
    void wrapAndScroll_data();
    void wrapAndScroll();
    void writesKeepColourAndHighlight();
    void scrollBlanksTheLastRow();
    void clearScreenBlanksAndHomes();
    void outOfOrderKeepsTheText();
    void showsContentsAgain_data();
    void showsContentsAgain();
    void changedFiresAtEveryRepaintPoint_data();
    void changedFiresAtEveryRepaintPoint();
};

// The expected cursor is the cell the next character will take. Each row names the grid size
// first, since where text wraps or scrolls follows from columns times rows.
void CellGridTest::wrapAndScroll_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<Script>("script");
    QTest::addColumn<QStringList>("expectedRows");
    QTest::addColumn<int>("cursorRow");
    QTest::addColumn<int>("cursorColumn");

    // The scripts capture this by value because they run in the test body, after this function has
    // returned; a reference would dangle.
    const RColour white = Colours::White;
    QTest::newRow("short text stays on its row")
        << 5 << 3 << Script([=](RCellGrid& g) { g.WriteText("AB", white); })
        << QStringList{"AB   ", "     ", "     "} << 0 << 2;
    // Five of the seven characters fill row 0 and the other two land on row 1, leaving the cursor
    // at column 2.
    QTest::newRow("text reaching the right edge continues below")
        << 5 << 3 << Script([=](RCellGrid& g) { g.WriteText("ABCDEFG", white); })
        << QStringList{"ABCDE", "FG   ", "     "} << 1 << 2;
    // The wrap happens as the last column is filled, not when the next character arrives, so the
    // cursor never rests past the right edge.
    QTest::newRow("filling a row moves the cursor to the next one")
        << 5 << 3 << Script([=](RCellGrid& g) { g.WriteText("ABCDE", white); })
        << QStringList{"ABCDE", "     ", "     "} << 1 << 0;
    // Eight characters fill all 4 x 2 cells. The wrap after H has no row below, so ABCD is
    // dropped, EFGH moves up and the cursor waits on the blank last row.
    QTest::newRow("writing the last cell scrolls at once")
        << 4 << 2 << Script([=](RCellGrid& g) { g.WriteText("ABCDEFGH", white); })
        << QStringList{"EFGH", "    "} << 1 << 0;
    QTest::newRow("long text scrolls as often as it needs")
        << 3 << 2 << Script([=](RCellGrid& g) { g.WriteText("ABCDEFGHIJ", white); })
        << QStringList{"GHI", "J  "} << 1 << 1;
    // The full row has already moved the cursor to row 1, and the line break of WriteLine moves it
    // once more, so X lands on row 2 with an empty row between.
    QTest::newRow("WriteLine of a full row leaves an empty row")
        << 4 << 3 << Script([=](RCellGrid& g) {
               g.WriteLine("ABCD", white);
               g.WriteText("X", white);
           })
        << QStringList{"ABCD", "    ", "X   "} << 2 << 1;
    QTest::newRow("WriteLine of nothing gives an empty row") << 4 << 3 << Script([=](RCellGrid& g) {
        g.WriteLine("AB", white);
        g.WriteLine("", white);
        g.WriteText("C", white);
    }) << QStringList{"AB  ", "    ", "C   "} << 2 << 1;
    // CD is written on row 1, the last one; its line break then scrolls AB away and leaves the
    // cursor at the start of a blank row.
    QTest::newRow("WriteLine on the last row scrolls") << 4 << 2 << Script([=](RCellGrid& g) {
        g.WriteLine("AB", white);
        g.WriteLine("CD", white);
    }) << QStringList{"CD  ", "    "} << 1 << 0;
    QTest::newRow("one row: short text shows")
        << 5 << 1 << Script([=](RCellGrid& g) { g.WriteText("ABC", white); })
        << QStringList{"ABC  "} << 0 << 3;
    QTest::newRow("one row: WriteLine scrolls the text away")
        << 5 << 1 << Script([=](RCellGrid& g) { g.WriteLine("ABC", white); })
        << QStringList{"     "} << 0 << 0;
    // With a single row, the wrap after the fifth character scrolls at once, so the text is gone
    // by the time WriteText returns. Four characters would have stayed.
    QTest::newRow("one row: a text filling the row scrolls it away")
        << 5 << 1 << Script([=](RCellGrid& g) { g.WriteText("ABCDE", white); })
        << QStringList{"     "} << 0 << 0;
    // Control characters are stored like letters: A, CR, LF and B use four cells of row 0, and the
    // cursor stops at column 4.
    QTest::newRow("CR and LF take a cell and break nothing")
        << 5 << 2 << Script([=](RCellGrid& g) { g.WriteText("A\r\nB", white); })
        << QStringList{"A\r\nB ", "     "} << 0 << 4;
    QTest::newRow("empty text changes nothing") << 4 << 2 << Script([=](RCellGrid& g) {
        g.WriteText("AB", white);
        g.WriteText("", white);
    }) << QStringList{"AB  ", "    "} << 0 << 2;
}

// QTEST looks up the expected value by column name in the current data row, so these strings must
// match those given to addColumn.
void CellGridTest::wrapAndScroll() {
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(Script, script);
    RCellGrid grid(columns, rows);
    script(grid);
    QTEST(RowTexts(grid), "expectedRows");
    QTEST(grid.CursorRow, "cursorRow");
    QTEST(grid.CursorColumn, "cursorColumn");
}

void CellGridTest::writesKeepColourAndHighlight() {
    RCellGrid grid(4, 2);
    grid.WriteText("A", Colours::Red, true);
    // Leaving out the highlight argument must give a plain cell, even right after a highlighted
    // write.
    grid.WriteLine("B", Colours::Cyan);
    QCOMPARE(grid.At(0, 0), (ScreenCell{u'A', Colours::Red, true}));
    QCOMPARE(grid.At(0, 1), (ScreenCell{u'B', Colours::Cyan, false}));
    // The line break only moves the cursor: the cells it skips keep their default colour and
    // highlight.
    QCOMPARE(grid.At(0, 2), ScreenCell{});
}

void CellGridTest::scrollBlanksTheLastRow() {
    RCellGrid grid(3, 3);
    // Eight characters leave one of the nine cells free, so the write itself doesn't scroll and
    // the ScrollUp below is the only one.
    grid.WriteText("ABCDEFGH", Colours::Green, true);
    grid.ScrollUp();
    QCOMPARE(RowTexts(grid), (QStringList{"DEF", "GH ", "   "}));
    QCOMPARE(grid.At(1, 0), (ScreenCell{u'G', Colours::Green, true}));
    for (int column = 0; column < 3; ++column)
        QCOMPARE(grid.At(2, column), ScreenCell{});
    // The cursor stood at row 2, column 2 after H; scrolling puts it back to the start of the last
    // row.
    QCOMPARE(grid.CursorRow, 2);
    QCOMPARE(grid.CursorColumn, 0);
}

void CellGridTest::clearScreenBlanksAndHomes() {
    RCellGrid grid(3, 2);
    grid.WriteText("ABCD", Colours::Yellow, true);
    grid.ClearScreen();
    // Comparing whole cells, all 3 x 2 of them, shows that colour and highlight are reset along
    // with the characters.
    QCOMPARE(grid.Cells, std::vector<ScreenCell>(6));
    QCOMPARE(grid.CursorRow, 0);
    QCOMPARE(grid.CursorColumn, 0);
}

void CellGridTest::outOfOrderKeepsTheText() {
    RCellGrid grid(4, 2);
    grid.WriteText("AB", Colours::Red);
    // This has to be a copy; a reference would compare the grid with itself after Deactivate.
    const std::vector<ScreenCell> before = grid.Cells;
    grid.Deactivate();
    QVERIFY(!grid.Active);
    QCOMPARE(grid.Cells, before);
    grid.WriteText("C", Colours::Green); // stored while out of order
    grid.Activate();
    QVERIFY(grid.Active);
    QCOMPARE(grid.RowText(0), QString("ABC "));
    QCOMPARE(grid.CursorColumn, 3);
}

void CellGridTest::showsContentsAgain_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("expectedRows");
    QTest::addColumn<int>("cursorRow");
    QTest::addColumn<int>("cursorColumn");
    // The source screen holds ABCD and EF with its cursor at row 1, column 2. Rows are cut or
    // padded, not wrapped anew: at five columns E still starts row 1, and at 2 x 1 only AB is
    // left, with the cursor pulled back to row 0, column 1.
    QTest::newRow("same size") << 4 << 3 << QStringList{"ABCD", "EF  ", "    "} << 1 << 2;
    // A screen of another size shows what fits, the rest blank, the cursor inside it.
    QTest::newRow("narrower and lower") << 2 << 1 << QStringList{"AB"} << 0 << 1;
    QTest::newRow("wider") << 5 << 2 << QStringList{"ABCD ", "EF   "} << 1 << 2;
}

void CellGridTest::showsContentsAgain() {
    QFETCH(int, columns);
    QFETCH(int, rows);
    RCellGrid shown(4, 3);
    shown.WriteText("ABCDEF", Colours::Red, true);
    shown.Deactivate();
    RCellGrid grid(columns, rows);
    // One character short of full, so nothing scrolls; any x that Show failed to overwrite or
    // blank would turn up in the expected rows.
    grid.WriteText(QString(columns * rows - 1, u'x'), Colours::Green);
    int changes = 0;
    // Set only after the filling write, so that the count covers Show alone.
    grid.Changed = [&changes] { ++changes; };
    grid.Show(shown.Contents());
    QTEST(RowTexts(grid), "expectedRows");
    QTEST(grid.CursorRow, "cursorRow");
    QTEST(grid.CursorColumn, "cursorColumn");
    // Column 1 exists at every size tested, and the whole cell is compared: a red highlighted B
    // has to replace the green x.
    QCOMPARE(grid.At(0, 1), shown.At(0, 1));
    // The out of order state travels with the contents, as this grid was active until Show.
    QVERIFY(!grid.Active);
    QCOMPARE(changes, 1);
    // At other sizes cells or the cursor differ from the source, so only equal sizes can give
    // equal contents.
    if (columns == 4 && rows == 3)
        QCOMPARE(grid.Contents(), shown.Contents());
}

// Each entry of "snapshots" is the grid's text, cursor row and column at one Changed call.
void CellGridTest::changedFiresAtEveryRepaintPoint_data() {
    QTest::addColumn<Script>("script");
    QTest::addColumn<QStringList>("snapshots");

    const RColour white = Colours::White;
    QTest::newRow("WriteText without scrolling: once, at the end")
        << Script([=](RCellGrid& g) { g.WriteText("AB", white); }) << QStringList{"AB |   @0,2"};
    // F fills the last cell, so the first call comes right after that scroll, with the new last
    // row still blank; the second comes once GH is written.
    QTest::newRow("WriteText that scrolls: at the scroll and at the end")
        << Script([=](RCellGrid& g) { g.WriteText("ABCDEFGH", white); })
        << QStringList{"DEF|   @1,0", "DEF|GH @1,2"};
    QTest::newRow("WriteText that scrolls twice")
        << Script([=](RCellGrid& g) { g.WriteText("ABCDEFGHIJ", white); })
        << QStringList{"DEF|   @1,0", "GHI|   @1,0", "GHI|J  @1,1"};
    QTest::newRow("WriteLine: after the text and after the line break")
        << Script([=](RCellGrid& g) { g.WriteLine("AB", white); })
        << QStringList{"AB |   @0,2", "AB |   @1,0"};
    // The second WriteLine gives three calls: after CD, at the scroll its break causes, and at the
    // end of the break. The last two snapshots are therefore equal.
    QTest::newRow("WriteLine whose break scrolls") << Script([=](RCellGrid& g) {
        g.WriteLine("AB", white);
        g.WriteLine("CD", white);
    }) << QStringList{"AB |   @0,2", "AB |   @1,0", "AB |CD @1,2", "CD |   @1,0", "CD |   @1,0"};
    QTest::newRow("empty WriteText still repaints")
        << Script([=](RCellGrid& g) { g.WriteText("", white); }) << QStringList{"   |   @0,0"};
    // ScrollUp moves the cursor to the last row even on a blank grid; Deactivate and Activate
    // leave it there.
    QTest::newRow("ClearScreen, ScrollUp, Deactivate, Activate: once each")
        << Script([=](RCellGrid& g) {
               g.ClearScreen();
               g.ScrollUp();
               g.Deactivate();
               g.Activate();
           })
        << QStringList{"   |   @0,0", "   |   @1,0", "   |   @1,0", "   |   @1,0"};
}

void CellGridTest::changedFiresAtEveryRepaintPoint() {
    QFETCH(Script, script);
    RCellGrid grid(3, 2);
    QStringList snapshots;
    // The text and cursor are read during the call, so each entry holds the state at that moment.
    // Comparing the list then checks the number and order of calls as well.
    grid.Changed = [&] {
        snapshots << QString("%1|%2@%3,%4")
                         .arg(grid.RowText(0), grid.RowText(1))
                         .arg(grid.CursorRow)
                         .arg(grid.CursorColumn);
    };
    script(grid);
    QTEST(snapshots, "snapshots");
}

// No application object is created, as the grid is tested without any widget.
QTEST_APPLESS_MAIN(CellGridTest)
#include "CellGridTest.moc"
