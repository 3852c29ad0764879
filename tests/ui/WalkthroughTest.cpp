// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Explain Instructions" walkthrough as the player sees it: the seven pages on the
// message screen, the sample displays beside them, the button's caption, and the page
// kept across a mission.
#include "GameFixture.h"
#include "RecordingSound.h"
#include "TForm1.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <iterator>

namespace {

// Drives a real main window by clicking its instructions button a given number of times and then
// reads the results from the character grids, the game's state and the painted sector view. The
// expected pages and sample displays are tables of rows as they read on the screen, and a helper
// brings a grid into the same form. Each test run builds its own window, so the number of presses
// alone decides which page is showing. The last two tests go through F1 and through a mission
// instead of clicks alone.
constexpr RColour Body = 15780518;
constexpr RColour Heading = 8421376;
constexpr RColour Silver = 12632256;

// Each page as its rows read on the message screen. On the sector panel's page the
// letters a to l show as the pictures of the ship, an enemy, a starbase and a star.
const QStringList PageRows[] = {
    {
        " THE GALAXY IS DIVIDED INTO AN 8 X 8 QUADRANT GRID,",
        "AND EACH QUADRANT IS FURTHER DIVIDED INTO AN 8 X 8",
        "SECTOR GRID.",
        "",
        " YOU WILL BE ASSIGNED A STARTING POINT SOMEWHERE IN THE",
        "GALAXY TO BEGIN A TOUR OF DUTY AS COMMANDER OF THE",
        "STARSHIP 'ORVANTE';",
        "",
        "YOUR MISSION: TO SEEK AND DESTROY THE FLEET OF GRESSIK",
        "WARSHIPS WHICH ARE MENACING THE UNITED VELLACROD OF",
        "PLANETS.",
    },
    {
        "LONG RANGE SENSOR PANEL (LEFT ABOVE):",
        "  SHOWS CONDITIONS IN SPACE FOR ONE QUADRANT ON EACH",
        "  SIDE OF THE ORVANTE (WHICH IS IN THE MIDDLE OF THE",
        "  SCAN).",
        "  THE SCAN IS CODED IN THE FORM '###', WHERE THE UNITS",
        "  DIGIT IS THE NUMBER OF STARS, TENS DIGIT IS THE",
        "  NUMBER OF STARBASES, AND HUNDREDS DIGIT IS THE NUMBER",
        "  OF GRESSIKS.",
        "   EXAMPLE --  207 = 2 GRESSIKS, NO STARBASES, 7 STARS.",
    },
    {
        "DAMAGE INDICATOR (LEFT MIDDLE):",
        "  GIVES STATE OF REPAIR OF ALL DEVICES, WHERE A",
        "  NEGATIVE 'STATE OF REPAIR' SHOWS THAT THE DEVICE IS",
        "  TEMPORARILY DAMAGED.",
    },
    {
        "SHORT RANGE SENSOR PANEL (CENTER AND RIGHT ABOVE):",
        "  SHOWS YOU A SCAN OF YOUR PRESENT QUADRANT.",
        "  SYMBOLOGY ON YOUR SENSOR SCREEN IS AS FOLLOWS:",
        "      abc = YOUR STARSHIP'S POSITION",
        "      def = GRESSIK BATTLE CRUISER",
        "      ghi = STARBASE (REFUEL/REPAIR/RE-ARM HERE!)",
        "      jkl = STAR",
        "  A CONDENSED 'STATUS REPORT' WILL ALSO BE PRESENTED.",
    },
    {
        " YOU HAVE THE FOLLOWING COMMANDS AVAILABLE TO YOU AS",
        "CAPTAIN OF THE STARSHIP:",
        "",
        "'NAV' COMMAND = WARP ENGINE CONTROL",
        "  COURSE IS IN A CIRCULAR NUMERICAL       4  3  2",
        "  VECTOR ARRANGEMENT AS SHOWN.             . . .",
        "  INTEGER AND REAL VALUES MAY BE            ...",
        "  USED. (THUS, COURSE 1.5 IS HALF-       5 ----- 1",
        "  WAY BETWEEN 1 AND 2.)                     ...",
        "                                           . . .",
        "  VALUES MAY APPROACH 9.0, WHICH          6  7  8",
        "  ITSELF IS EQUIVALENT TO 1.0.",
        "                                          COURSE",
        " ONE WARP FACTOR IS THE SIZE OF",
        " ONE QUADRANT.  THERFORE, TO GET",
        " FROM QUADRANT 6,5 TO 5,5, YOU WOULD",
        " USE COURSE 3, WARP FACTOR 1.",
    },
    {
        "'SHE' COMMAND = SHIELD CONTROL",
        "  DEFINES NUMBER OF ENERGY UNITS TO BE ASSIGNED TO",
        "  SHIELDS. ENERGY IS TAKEN FROM TOTAL SHIP'S ENERGY.",
        "  NOTE THAT THE TOTAL ENERGY INCLUDES SHIELD ENERGY.",
        "",
        "'PHA' COMMAND = PHASER CONTROL",
        "  ALLOWS YOU TO DESTROY THE GRESSIK BATTLE CRUISERS BY",
        "  ZAPPING THEM WITH SUITABLY LARGE UNITS OF ENERGY TO",
        "  DEPLETE THEIR SHIELD POWER.  (REMEMBER, GRESSIKS HAVE",
        "  PHASERS, TOO!)",
        "",
        "'TOR' COMMAND = PHOTON TORPEDO CONTROL",
        "  TORPEDO COURSE IS THE SAME AS USED IN WARP ENGINE",
        "  CONTROL. IF YOU HIT THE GRESSIK VESSEL, HE IS",
        "  DESTROYED AND CANNOT FIRE BACK AT YOU. IF YOU MISS,",
        "  YOU ARE SUBJECT TO HIS PHASER FIRE.",
        "   NOTE: THE LIBRARY-COMPUTER ('COM' COMMAND) HAS AN",
        "    OPTION TO COMPUTE TORPEDO TRAJECTORY FOR YOU.",
    },
    {
        "'COM' COMMAND = LIBRARY-COMPUTER",
        "  THE LIBRARY-COMPUTER CONTAINS FIVE OPTIONS:",
        "  'GAL' OPTION = CUMULATIVE GALACTIC RECORD",
        "       WHICH SHOWS COMPUTER MEMORY OF THE RESULTS OF",
        "       ALL PREVIOUS LONG RANGE SENSOR SCANS.",
        "  'STA' OPTION = STATUS REPORT",
        "       WHICH SHOWS THE NUMBER OF GRESSIKS, STARDATES,",
        "       AND STARBASES REMAINING IN THE GAME.",
        "  'TOR' OPTION = PHOTON TORPEDO DATA",
        "       WHICH GIVES DIRECTIONS AND DISTANCE FROM THE",
        "       ORVANTE TO ALL GRESSIKS IN YOUR QUADRANT.",
        "  'BAS' OPTION = STARBASE NAV DATA",
        "       WHICH GIVES DIRECTION AND DISTANCE TO ANY",
        "       STARBASE WITHIN YOUR QUADRANT.",
        "  'NAV' OPTION = DIRECTION/DISTANCE CALCULATOR",
        "       WHICH ALLOWS YOU TO CALCULATE DIRECTION AND",
        "       DISTANCE TO NAVIGATE FINAL QUADRANT.",
        "",
        "----------------- END OF INSTRUCTIONS -----------------",
    },
};

// The main window before any mission, its files in a home folder of its own.
struct Window {
    QTemporaryDir Home;
    // Random and Sound must stay declared before Form, which is constructed with both; they are
    // then also destroyed after it. Home comes first of all, so its folder is removed only when
    // the form is gone.
    RGrowingDraws Random{QuietGalaxy().List()};
    RRecordingSound Sound;
    TForm1 Form{Random, Sound};

    Window() {
        // The environment belongs to the whole process: the values stay set after this window is
        // gone, until the next Window puts its own folder there.
        qputenv("HOME", Home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", Home.filePath(QStringLiteral(".config")).toUtf8());
        Random.Add(QuietEntry());
        Form.SlideStepMilliseconds = 0;
        Form.show();
    }
    // click() runs the button's handler before it returns, so the displays can be read right after
    // the last press. Press(4) on a new window leaves the fourth page, PageRows[3], on the screen.
    void Press(int times) {
        for (int i = 0; i < times; ++i)
            Form.Button6->click();
    }
};

// The rows of a screen as they read, without the blanks at their ends and the empty rows
// below the text.
QStringList ShownRows(const RCellGrid& screen) {
    QStringList rows;
    for (int row = 0; row < screen.Rows; ++row) {
        // Only blanks at the end are cut. Those at the start are part of the layout, such as the
        // indents of the pages and the blank before the alert's text.
        QString text = screen.RowText(row);
        while (text.endsWith(u' '))
            text.chop(1);
        rows.append(text);
    }
    // Runs from the bottom up and stops at the first row with text, so empty rows between
    // paragraphs stay in the result. A blank screen gives an empty list.
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

// Which sectors of the sector view show anything: '#' for a sector with a lit pixel,
// '.' for a black one.
QStringList LitSectors(const QImage& view) {
    // Rounds down, so with a width that is not a multiple of 8 the pixels left over at the right
    // and bottom are not looked at.
    const int side = view.width() / 8;
    QStringList rows;
    for (int r = 0; r < 8; ++r) {
        QString text;
        for (int c = 0; c < 8; ++c) {
            bool lit = false;
            // The test on lit in both loops ends the search of a sector at its first lit pixel.
            for (int y = r * side; y < (r + 1) * side && !lit; ++y)
                for (int x = c * side; x < (c + 1) * side && !lit; ++x)
                    lit = (view.pixel(x, y) & 0xFFFFFF) != 0;
            text += lit ? u'#' : u'.';
        }
        rows.append(text);
    }
    return rows;
}

// Eight rows of eight digits, one digit for the code of each sector.
const QStringList NoCodes(8, QStringLiteral("00000000"));
// The strings are the rows from top to bottom. The 1 in row 3, column 2 is the ship and agrees
// with SECTOR (3,2) in SampleStatus, so the two samples must change together.
const QStringList SampleCodes = {"00000000", "00000000", "01000000", "00040000",
                                 "04003000", "00200000", "00400204", "00000000"};
// A flat list, read across and then down: the title is row 0, the quadrant row 2, and the three
// rows of numbers are 4, 6 and 8. Tests that name a row of this screen count this way.
const QStringList SampleLongRangeScan = {
    "LONG RANGE SENSOR", "",
    "QUADRANT 3,5",      "...................",
    ": 005 004 107 :",   "...................",
    ": 010 113 008 :",   "...................",
    ": 004 305 001 :",   "...................",
};
// Read across as well: the damaged sensors are row 3 and the shield control is row 7.
const QStringList SampleDamageReport = {
    "DEVICE         STATE OF REPAIR", "WARP ENGINES   0.000", "S.R. SENSORS   0.000",
    "L.R. SENSORS  -0.234 DAMAGED",   "PHASER CNTRL   0.000", "PHOTON TUBES   0.000",
    "DAMAGE CNTRL   0.000",           "SHIELD CNTRL   0.082", "COMPUTER       0.000",
};
// Here too the rows run across, so the condition is row 2 and the shields are row 7. The shields'
// 1200.0 is the same value that the game itself is expected to hold on this page.
const QStringList SampleStatus = {
    "CAPELLA I",           "STARDATE     2300.0", "CONDITION     *RED*", "QUADRANT      (3,5)",
    "SECTOR        (3,2)", "TOTAL ENERGY 2980.0", "TORPEDOES         7", "SHIELDS      1200.0",
};
// Starts with a blank, so the first letter is in column 1.
const QString SampleAlert = QStringLiteral(" COMBAT AREA    CONDITION RED");

} // namespace

class WalkthroughTest : public QObject {
    Q_OBJECT

private slots:
    void EachPressShowsTheNextPage_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("caption");
        // The page that the next press will show, counted from 0: 1 after the first press and back
        // to 0 after the seventh.
        QTest::addColumn<int>("nextPage");
        QTest::addColumn<QPoint>("cursor"); // column, row
        const QString more = QStringLiteral("Continue");
        const QString again = QStringLiteral("Explain Instructions");
        // The cursor waits at the start of the row below the text: this page fills rows 0 to 10,
        // so it stands in row 11. The same holds for the pages up to the sixth.
        QTest::newRow("first press") << 1 << PageRows[0] << more << 1 << QPoint(0, 11);
        QTest::newRow("second press") << 2 << PageRows[1] << more << 2 << QPoint(0, 9);
        QTest::newRow("third press") << 3 << PageRows[2] << more << 3 << QPoint(0, 4);
        QTest::newRow("fourth press") << 4 << PageRows[3] << more << 4 << QPoint(0, 8);
        QTest::newRow("fifth press") << 5 << PageRows[4] << more << 5 << QPoint(0, 17);
        QTest::newRow("sixth press") << 6 << PageRows[5] << more << 6 << QPoint(0, 18);
        // The closing line leaves the cursor behind it.
        QTest::newRow("seventh press") << 7 << PageRows[6] << again << 0 << QPoint(55, 18);
        // One press more than there are pages must give just what the first press gave, caption
        // and cursor included.
        QTest::newRow("eighth press starts over") << 8 << PageRows[0] << more << 1 << QPoint(0, 11);
    }
    void EachPressShowsTheNextPage() {
        QFETCH(int, presses);
        QFETCH(QStringList, rows);
        QFETCH(QString, caption);
        QFETCH(int, nextPage);
        QFETCH(QPoint, cursor);
        Window w;
        w.Press(presses);
        const RCellGrid& screen = w.Form.MessageScreen->Grid;
        QCOMPARE(ShownRows(screen), rows);
        QCOMPARE(w.Form.Button6->text(), caption);
        QCOMPARE(w.Form.InstructionPage, nextPage);
        QCOMPARE(QPoint(screen.CursorColumn, screen.CursorRow), cursor);
        // No cell of a page may be highlighted, blank cells included.
        for (const ScreenCell& cell : screen.Cells)
            QVERIFY(!cell.Highlight);
    }

    void PagesColourTheirWords_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QChar>("character");
        QTest::addColumn<RColour>("colour");
        QTest::newRow("body text") << 1 << 0 << 1 << QChar(u'T') << Body;
        // This row and the next look at the same line of the first page: the heading "YOUR
        // MISSION:" takes columns 0 to 12, and the body text begins at column 14 after a blank.
        QTest::newRow("heading sharing its row") << 1 << 8 << 0 << QChar(u'Y') << Heading;
        QTest::newRow("body after the heading") << 1 << 8 << 14 << QChar(u'T') << Body;
        QTest::newRow("heading line") << 2 << 0 << 0 << QChar(u'L') << Heading;
        // The letters standing for pictures have a colour of their own. The row for the star takes
        // the last of its three letters, the row after it the equals sign two columns further on,
        // where the body colour is back.
        QTest::newRow("ship picture") << 4 << 3 << 6 << QChar(u'a') << Silver;
        QTest::newRow("star picture") << 4 << 6 << 8 << QChar(u'l') << Silver;
        QTest::newRow("meaning of a picture") << 4 << 6 << 10 << QChar(u'=') << Body;
        QTest::newRow("course diagram") << 5 << 4 << 42 << QChar(u'4') << Body;
        QTest::newRow("third command heading") << 6 << 11 << 1 << QChar(u'T') << Heading;
        QTest::newRow("computer heading") << 7 << 0 << 1 << QChar(u'C') << Heading;
        QTest::newRow("closing line, first") << 7 << 18 << 0 << QChar(u'-') << Colours::Yellow;
        QTest::newRow("closing line, last") << 7 << 18 << 54 << QChar(u'-') << Colours::Yellow;
    }
    void PagesColourTheirWords() {
        QFETCH(int, presses);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QChar, character);
        QFETCH(RColour, colour);
        Window w;
        w.Press(presses);
        const ScreenCell& cell = w.Form.MessageScreen->Grid.At(row, column);
        // The character is compared first, so if the text has moved, the test says so instead of
        // reporting the colour of some other cell.
        QCOMPARE(QChar(cell.Char), character);
        QCOMPARE(cell.Colour, colour);
    }

    // The pages that explain a display fill it with a sample and empty the one before.
    void PagesFillTheDisplaysBeside_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<QStringList>("longRange");
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<QStringList>("status");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("viewShown");
        QTest::addColumn<double>("shields");
        // The list that a blank screen gives.
        const QStringList none;
        QTest::newRow("the galaxy") << 1 << none << none << "" << none << NoCodes << false << 0.0;
        QTest::newRow("long-range scan")
            << 2 << SampleLongRangeScan << none << "" << none << NoCodes << false << 0.0;
        QTest::newRow("damage report")
            << 3 << none << SampleDamageReport << "" << none << NoCodes << false << 0.0;
        // This page fills the alert, the status and the sector view together, and sets the game's
        // shields so that the sample ship has something to glow with.
        QTest::newRow("sample quadrant")
            << 4 << none << none << SampleAlert << SampleStatus << SampleCodes << true << 1200.0;
        // Leaving the sample empties the codes and the screens, but the view stays shown and the
        // shields stay at 1200. The view is black from here on because its sectors are empty, not
        // because it is switched off.
        QTest::newRow("commands") << 5 << none << none << "" << none << NoCodes << true << 1200.0;
        QTest::newRow("last page") << 7 << none << none << "" << none << NoCodes << true << 1200.0;
    }
    void PagesFillTheDisplaysBeside() {
        QFETCH(int, presses);
        QFETCH(QStringList, longRange);
        QFETCH(QStringList, damage);
        QFETCH(QString, alert);
        QFETCH(QStringList, status);
        QFETCH(QStringList, codes);
        QFETCH(bool, viewShown);
        QFETCH(double, shields);
        Window w;
        w.Press(presses);
        QCOMPARE(ShownRows(w.Form.LongRangeScreen->Grid), longRange);
        QCOMPARE(ShownRows(w.Form.DamageScreen->Grid), damage);
        // The alert is a single line, so its rows are joined into one text; a blank screen gives
        // an empty one.
        QCOMPARE(ShownRows(w.Form.AlertScreen->Grid).join(QString()), alert);
        QCOMPARE(ShownRows(w.Form.StatusScreen->Grid), status);
        QCOMPARE(CodeRows(w.Form.Game->SectorCodes), codes);
        QCOMPARE(w.Form.PaintBox1->Shown, viewShown);
        // The samples must not leave a display marked as out of order, not even on the page about
        // damage. The loop below asks the same of the four text screens.
        QVERIFY(w.Form.PaintBox1->Working);
        QCOMPARE(w.Form.Game->Shields, shields);
        for (const RQVScreen* screen :
             {w.Form.AlertScreen, w.Form.LongRangeScreen, w.Form.DamageScreen, w.Form.StatusScreen})
            QVERIFY(screen->Grid.Active);
    }

    void SampleDisplaysColourTheirValues_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<RColour>("colour");
        QTest::newRow("few stars") << 2 << "longrange" << 4 << 2 << Colours::White;
        // Column 10 of row 4 is the start of 107, whose hundreds digit makes it a quadrant with an
        // enemy. Column 6 of row 8 is the start of 305, with three.
        QTest::newRow("enemies") << 2 << "longrange" << 4 << 10 << Colours::Red;
        QTest::newRow("a starbase") << 2 << "longrange" << 6 << 2 << Colours::Green;
        // The number here is 113, which has an enemy and a starbase too, yet it is neither red nor
        // green: the ship's own quadrant takes precedence over what it contains.
        QTest::newRow("the ship's quadrant") << 2 << "longrange" << 6 << 6 << Colours::Cyan;
        QTest::newRow("three enemies") << 2 << "longrange" << 8 << 6 << Colours::Red;
        QTest::newRow("a colon") << 2 << "longrange" << 6 << 0 << Colours::White;
        // The whole line of a damaged device is coloured, so its first column is enough to tell.
        // Row 7 is a device with a positive state of repair.
        QTest::newRow("damaged device") << 3 << "damage" << 3 << 0 << Colours::Red;
        QTest::newRow("working device") << 3 << "damage" << 7 << 0 << Colours::White;
        QTest::newRow("alert") << 4 << "alert" << 0 << 1 << Colours::Red;
        QTest::newRow("condition label") << 4 << "status" << 2 << 0 << Colours::White;
        // The label fills columns 0 to 8 and the value starts at column 14, so one row of the
        // screen carries two colours.
        QTest::newRow("condition") << 4 << "status" << 2 << 14 << Colours::Red;
        QTest::newRow("shields") << 4 << "status" << 7 << 0 << Colours::White;
    }
    void SampleDisplaysColourTheirValues() {
        QFETCH(int, presses);
        QFETCH(QString, screen);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(RColour, colour);
        Window w;
        w.Press(presses);
        // A name other than the first three ends up at the status screen, so a misspelt one in a
        // data row would be looked up there.
        const RQVScreen* shown = screen == u"longrange" ? w.Form.LongRangeScreen
                                 : screen == u"damage"  ? w.Form.DamageScreen
                                 : screen == u"alert"   ? w.Form.AlertScreen
                                                        : w.Form.StatusScreen;
        const ScreenCell& cell = shown->Grid.At(row, column);
        // A blank cell has a colour as well; this makes sure that the position really holds a
        // printed character.
        QVERIFY(cell.Char != u' ');
        QCOMPARE(cell.Colour, colour);
    }

    // The sample quadrant's pictures, then a black view once the next page empties it.
    void TheSectorViewShowsTheSample_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<QStringList>("lit");
        // A sector is lit exactly where SampleCodes has a digit other than 0: its row 7, 00400204,
        // becomes ..#..#.#.
        QTest::newRow("sample quadrant")
            << 4 << QStringList{"........", "........", ".#......", "...#....",
                                ".#..#...", "..#.....", "..#..#.#", "........"};
        // The view is still shown on this page, so the test sees a painted black view.
        QTest::newRow("emptied") << 5 << QStringList(8, QStringLiteral("........"));
    }
    void TheSectorViewShowsTheSample() {
        QFETCH(int, presses);
        QFETCH(QStringList, lit);
        Window w;
        w.Press(presses);
        // Grabs the view afresh, so the picture reflects the codes as they are after the last
        // press.
        QCOMPARE(LitSectors(w.Form.PaintBox1->grab().toImage()), lit);
    }

    // F1 shows the next page every time, through the whole walkthrough and round again: the
    // button's caption changes, and its key must stay.
    void F1ShowsTheNextPageEveryTime() {
        Window w;
        // Qt delivers a shortcut only in the active window, so the key must wait until the form
        // has become active.
        QApplication::setActiveWindow(&w.Form);
        QVERIFY(QTest::qWaitForWindowActive(&w.Form));
        const int pages = int(std::size(PageRows));
        // Two presses more than there are pages, nine in all: the last two must show pages 0 and 1
        // again, after the caption has changed in both directions.
        for (int press = 0; press < pages + 2; ++press) {
            // Setting a button's text in Qt replaces its shortcut with the one marked in the text,
            // or clears it if there is none. The key therefore has to be set again after each
            // change of caption, or the press after it would do nothing.
            QTest::keyClick(&w.Form, Qt::Key_F1);
            // Keeps checking for a while instead of once, so a page may also arrive through the
            // event loop.
            QTRY_COMPARE(ShownRows(w.Form.MessageScreen->Grid), PageRows[press % pages]);
        }
    }

    // "New Mission" hides the button part-way through; after the mission the walkthrough
    // goes on where it was left.
    void APageSurvivesAMission() {
        Window w;
        // Three presses leave page index 3 as the next one, the page with the sample quadrant.
        w.Press(3);
        // Starting a mission hides the button but must leave its caption and the page counter
        // alone.
        w.Form.Button5->click();
        QVERIFY(!w.Form.Button6->isVisible());
        QCOMPARE(w.Form.Button6->text(), QStringLiteral("Continue"));
        QCOMPARE(w.Form.InstructionPage, 3);

        // Ends the mission by setting its step and calling the game directly, so no moves have to
        // be played.
        w.Form.Game->Step = Steps::MissionFailed;
        w.Form.Game->EndMission();
        QVERIFY(w.Form.Button6->isVisible());
        QCOMPARE(w.Form.Button6->text(), QStringLiteral("Continue"));
        w.Press(1);
        // The press after the mission must show the fourth page and not the first, and its sample
        // status must replace whatever the mission left on that screen.
        QCOMPARE(ShownRows(w.Form.MessageScreen->Grid), PageRows[3]);
        QCOMPARE(ShownRows(w.Form.StatusScreen->Grid), SampleStatus);
    }
};

QTEST_MAIN(WalkthroughTest)
#include "WalkthroughTest.moc"
