// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of a character-cell screen: its text row by row, where each
// character lies, and every change as the part of the text it changed.
#include "RQVScreen.h"
#include "ScreenReader.h"

#include <QTest>

#include <functional>

namespace {

// Asks Qt's accessibility layer for the widget's interface, as assistive tools do, instead of
// reading the grid directly. The result is null if the screen has no interface or the interface
// offers no text, and the callers here use it unchecked.
QAccessibleTextInterface* TextOf(RQVScreen& screen) {
    QAccessibleInterface* screenInterface = QAccessible::queryAccessibleInterface(&screen);
    return screenInterface ? screenInterface->textInterface() : nullptr;
}

// Besides fetching the text to compare, this counts as a reader reading the screen: where a test
// calls it before writing, later changes are heard relative to what it returned.
QString AllText(RQVScreen& screen) {
    QAccessibleTextInterface* text = TextOf(screen);
    return text->text(0, text->characterCount());
}

// The text as a reader keeps it, after applying the heard changes to what it read before.
QString Apply(QString text, const std::vector<RScreenReader::Heard>& heard) {
    // Order matters, since each position refers to the text left by the events before it. With
    // "AB" read, an event at 2 that removes nothing and inserts "C" gives "ABC". Events with a
    // negative position carry no text change and are passed over.
    for (const RScreenReader::Heard& event : heard)
        if (event.Position >= 0)
            text.replace(event.Position, event.Removed.size(), event.Inserted);
    return text;
}

using Writes = std::function<void(RQVScreen&)>;

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which must be
// done at global scope.
Q_DECLARE_METATYPE(Writes)

class ScreenAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void readsAsStaticTextNamedByItsWindow();
    void textReadsRowByRow_data();
    void textReadsRowByRow();
    void charactersLieOnTheirCells();
    void cursorIsWhereTheNextCharacterGoes();
    void changesAreHeardAsTheTextTheyChange_data();
    void changesAreHeardAsTheTextTheyChange();
    void aReaderThatNeverReadHearsAllTheText();
    void outOfOrderIsHeardAndDescribed();
};

void ScreenAccessibilityTest::readsAsStaticTextNamedByItsWindow() {
    RQVScreen screen(nullptr, ScreenFont, 10, 3, 8, 0, 2);
    screen.setAccessibleName(QStringLiteral("Captain's log"));
    QAccessibleInterface* screenInterface = QAccessible::queryAccessibleInterface(&screen);
    // A failed QVERIFY returns from the test, so the pointer is not used below when it is null.
    QVERIFY(screenInterface);
    QCOMPARE(screenInterface->role(), QAccessible::StaticText);
    QCOMPARE(screenInterface->text(QAccessible::Name), QStringLiteral("Captain's log"));
    QVERIFY(screenInterface->state().readOnly);
    QVERIFY(screenInterface->textInterface());
}

void ScreenAccessibilityTest::textReadsRowByRow_data() {
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty screen") << Writes([](RQVScreen&) {}) << QString();
    // Only blanks after the last visible character of a row are dropped; the two leading ones
    // stay, as they are part of the layout.
    QTest::newRow("trailing blanks and rows left out") << Writes([](RQVScreen& screen) {
        screen.WriteLine(QStringLiteral("  SHIP   "), Colours::White);
    }) << QStringLiteral("  SHIP");
    // An empty row is left out only when no text follows it. Here TWO does, so the middle row
    // reads as an empty line between two line feeds.
    QTest::newRow("blank rows between kept") << Writes([](RQVScreen& screen) {
        screen.WriteLine(QStringLiteral("ONE"), Colours::White);
        screen.WriteLine(QString(), Colours::White);
        screen.WriteText(QStringLiteral("TWO"), Colours::Red, true);
    }) << QStringLiteral("ONE\n\nTWO");
    // Ten of the thirteen characters fit on row 0. The text follows the rows as shown, so a line
    // feed stands at the wrap although none was written.
    QTest::newRow("a wrapped line reads as its rows") << Writes([](RQVScreen& screen) {
        screen.WriteText(QStringLiteral("ABCDEFGHIJKLM"), Colours::White);
    }) << QStringLiteral("ABCDEFGHIJ\nKLM");
    // Five lines on four rows: the breaks after 4 and 5 each scroll, dropping 1 and 2. The blank
    // last row the cursor stands on is not read.
    QTest::newRow("only the rows still shown after scrolling") << Writes([](RQVScreen& screen) {
        for (const char* line : {"1", "2", "3", "4", "5"})
            screen.WriteLine(QString::fromLatin1(line), Colours::White);
    }) << QStringLiteral("3\n4\n5");
}

void ScreenAccessibilityTest::textReadsRowByRow() {
    QFETCH(Writes, writes);
    QFETCH(QString, text);
    RQVScreen screen(nullptr, ScreenFont, 10, 4, 8, 0, 2);
    writes(screen);
    QCOMPARE(AllText(screen), text);
    // The interface offers the same text as its value, for readers that ask for that instead of
    // the text interface.
    QCOMPARE(QAccessible::queryAccessibleInterface(&screen)->text(QAccessible::Value), text);
}

// A reader that highlights or reads what lies under the pointer finds each character on
// the cell that shows it.
void ScreenAccessibilityTest::charactersLieOnTheirCells() {
    QWidget window;
    RQVScreen screen(&window, ScreenFont, 12, 3, 16, 0, 2);
    // Off the window's corner, so that mixing up the screen's own coordinates with the window's
    // would give wrong rectangles.
    screen.move(30, 40);
    window.show();
    // Global positions are compared below, so the window has to be on display first.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    screen.WriteLine(QStringLiteral("AB CD"), Colours::White);
    // Twelve characters fill row 1 exactly, which puts its last column, 11, among the cells
    // checked.
    screen.WriteText(QStringLiteral("EFGHIJKLMNOP"), Colours::White);
    QAccessibleTextInterface* text = TextOf(screen);
    const QString all = AllText(screen);
    QCOMPARE(all, QStringLiteral("AB CD\nEFGHIJKLMNOP"));
    // Each point is column, then row. AB CD takes offsets 0 to 4 and the line feed 5, so row 1
    // starts at 6: its column 7 is offset 13 and its column 11 offset 17.
    const QPoint cells[] = {{0, 0}, {1, 0}, {3, 0}, {4, 0}, {0, 1}, {7, 1}, {11, 1}};
    const int offsets[] = {0, 1, 3, 4, 6, 13, 17};
    for (std::size_t i = 0; i < std::size(offsets); ++i) {
        // CellArea takes the row first, hence y before x.
        const QRect area = screen.CellArea(cells[i].y(), cells[i].x());
        const QRect global(screen.mapToGlobal(area.topLeft()), area.size());
        QCOMPARE(text->characterRect(offsets[i]), global);
        // The way back from a point to a character uses the centre, clear of the edges shared with
        // neighbouring cells.
        QCOMPARE(text->offsetAtPoint(global.center()), offsets[i]);
    }
    // Beyond the text of a row there is no character.
    QCOMPARE(text->offsetAtPoint(screen.mapToGlobal(screen.CellArea(0, 8).center())), -1);
}

void ScreenAccessibilityTest::cursorIsWhereTheNextCharacterGoes() {
    RQVScreen screen(nullptr, ScreenFont, 10, 4, 8, 0, 2);
    QAccessibleTextInterface* text = TextOf(screen);
    QCOMPARE(text->cursorPosition(), 0);
    screen.WriteText(QStringLiteral("ABC"), Colours::White);
    QCOMPARE(text->cursorPosition(), 3);
    screen.WriteLine(QString(), Colours::White);
    screen.WriteText(QStringLiteral("DE"), Colours::White);
    // The line feed counts as a character: three for ABC, one for the break and two for DE.
    QCOMPARE(text->cursorPosition(), 6);
    screen.WriteLine(QString(), Colours::White);
    // The cursor now stands on a blank row that the text leaves out, so its position is held at
    // the end of the text, still 6.
    QCOMPARE(text->cursorPosition(), AllText(screen).size());
}

// The scripts run on a 12 x 4 screen that already shows STATUS, with the cursor at the start of
// row 1. onlyAdded marks those that leave STATUS in place and write after it.
void ScreenAccessibilityTest::changesAreHeardAsTheTextTheyChange_data() {
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<bool>("onlyAdded");

    QTest::newRow("text on the next row") << Writes([](RQVScreen& screen) {
        screen.WriteText(QStringLiteral(" READY"), Colours::Green);
    }) << true;
    // The empty line alone changes nothing that reads, as trailing blank rows are left out; its
    // line feed becomes part of the text once NEW LINE follows.
    QTest::newRow("lines") << Writes([](RQVScreen& screen) {
        screen.WriteLine(QString(), Colours::White);
        screen.WriteLine(QStringLiteral("NEW LINE"), Colours::Yellow);
    }) << true;
    // The 23 characters take twelve cells of row 1 and eleven of row 2, so the text wraps without
    // scrolling and STATUS stays.
    QTest::newRow("a wrapped line") << Writes([](RQVScreen& screen) {
        screen.WriteText(QStringLiteral("A LONGER LINE THAN FITS"), Colours::White);
    }) << true;
    QTest::newRow("a scroll") << Writes([](RQVScreen& screen) {
        for (int i = 0; i < 4; ++i)
            screen.WriteLine(QStringLiteral("LINE %1").arg(i), Colours::White);
    }) << false;
    QTest::newRow("clearing") << Writes([](RQVScreen& screen) { screen.ClearScreen(); }) << false;
}

// Applied in order to what was read before, the changes heard give what reads now; text
// added after what was there is heard alone, not the whole screen again.
void ScreenAccessibilityTest::changesAreHeardAsTheTextTheyChange() {
    QFETCH(Writes, writes);
    QFETCH(bool, onlyAdded);
    RQVScreen screen(nullptr, ScreenFont, 12, 4, 8, 0, 2);
    screen.WriteLine(QStringLiteral("STATUS"), Colours::White);
    const RScreenReader reader;
    // Read while the reader exists and before the writes. Without this read, the first change
    // would also bring STATUS, as the test of a reader that never read shows.
    const QString before = AllText(screen);
    writes(screen);
    const std::vector<RScreenReader::Heard> heard = RScreenReader::About(&screen);
    QVERIFY(!heard.empty());
    QCOMPARE(Apply(before, heard), AllText(screen));
    if (onlyAdded)
        for (const RScreenReader::Heard& event : heard) {
            QCOMPARE(event.Type, QAccessible::TextInserted);
            // Nothing before the end of the old text may be touched; for STATUS the lowest
            // position allowed is 6.
            QVERIFY(event.Position >= before.size());
        }
}

// Text written before the reader came, and never read by it, is told with the first change.
void ScreenAccessibilityTest::aReaderThatNeverReadHearsAllTheText() {
    RQVScreen screen(nullptr, ScreenFont, 12, 4, 8, 0, 2);
    screen.WriteLine(QStringLiteral("EARLIER"), Colours::White);
    const RScreenReader reader;
    screen.WriteText(QStringLiteral("NOW"), Colours::White);
    // Starting from an empty string shows that the events alone carry the whole text, the earlier
    // line included.
    QCOMPARE(Apply(QString(), RScreenReader::About(&screen)), QStringLiteral("EARLIER\nNOW"));
}

void ScreenAccessibilityTest::outOfOrderIsHeardAndDescribed() {
    RQVScreen screen(nullptr, ScreenFont, 12, 4, 8, 0, 2);
    screen.WriteText(QStringLiteral("SHIELDS"), Colours::White);
    const RScreenReader reader;
    QAccessibleInterface* screenInterface = QAccessible::queryAccessibleInterface(&screen);
    QCOMPARE(AllText(screen), QStringLiteral("SHIELDS"));
    screen.Deactivate();
    // A single event: going out of order must not be heard as a change of text as well.
    QCOMPARE(RScreenReader::About(&screen).size(), 1u);
    QCOMPARE(RScreenReader::About(&screen).front().Type, QAccessible::DescriptionChanged);
    QCOMPARE(screenInterface->text(QAccessible::Description), QStringLiteral("Out of order"));
    QCOMPARE(AllText(screen), QStringLiteral("SHIELDS")); // still readable under the hatch
    screen.Activate();
    // The list keeps what was heard earlier, so this counts the event from Deactivate and one more
    // from Activate.
    QCOMPARE(RScreenReader::About(&screen).size(), 2u);
    QCOMPARE(screenInterface->text(QAccessible::Description), QString());
}

// Unlike the grid's own tests, these create widgets and so need the application object this macro
// sets up.
QTEST_MAIN(ScreenAccessibilityTest)
#include "ScreenAccessibilityTest.moc"
