// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <QTest>

namespace {

QString Blanks(int count) {
    return QString(count, u' ');
}

} // namespace

// Checks the short range scan, the long range scan and the galactic record, each in the log and on
// its own screen. The scans share state: both write quadrant codes into GalaxyRecord, which the
// galactic record then prints. A code has the enemies in its hundreds digit, and sectors and
// quadrants count from 1 on screen but from 0 in the arrays. Several tests use the scans already
// made when QuietMission starts, so they read results without calling a scan.
class ScansTest : public QObject {
    Q_OBJECT

private slots:
    // Reads the scan made at the start of the mission, found by its first line of dashes.
    void ShortRangeScanLogsTheMapAndShowsTheStatus() {
        QuietMission f;
        const QString dashes(33, u'-');
        const qsizetype scan = f.Lines.indexOf(dashes);
        // Eleven lines are a dash line, eight map rows, a dash line and a blank. Each sector takes
        // four characters, a blank and a three-character mark, so a map row is 32 wide and the
        // ship in column 4 begins at offset 13. The status text follows from the second map row
        // on.
        QCOMPARE(f.Lines.mid(scan, 11),
                 (QStringList{
                     dashes,
                     "  *   *   * " + Blanks(20),
                     Blanks(32) + "         STARDATE         3000.0",
                     Blanks(32) + "         CONDITION         GREEN",
                     Blanks(13) + "<*>" + Blanks(16) + "         QUADRANT          (4,4)",
                     Blanks(32) + "         SECTOR            (4,4)",
                     Blanks(32) + "         TOTAL ENERGY     3000.0",
                     Blanks(32) + "         PHOTON TORPEDOES     10",
                     Blanks(32) + "         SHIELDS             0.0",
                     dashes,
                     "",
                 }));

        const QStringList status = f.ScreenRows(f.Host.Status);
        // The status screen has shorter labels in 20 columns, and starts with the quadrant's name,
        // which the log's status leaves out. The ninth row shows that nothing follows the shields.
        QCOMPARE(status.mid(0, 9), (QStringList{
                                       "VEGA IV             ",
                                       "STARDATE     3000.0 ",
                                       "CONDITION     GREEN ",
                                       "QUADRANT      (4,4) ",
                                       "SECTOR        (4,4) ",
                                       "TOTAL ENERGY 3000.0 ",
                                       "TORPEDOES        10 ",
                                       "SHIELDS         0.0 ",
                                       Blanks(20),
                                   }));
        QCOMPARE(f.Host.Status.At(2, 0).Colour, Colours::White);
        // Column 14 is the G of GREEN: only the value takes the condition's colour, while the
        // label stays white.
        QCOMPARE(f.Host.Status.At(2, 14).Colour, Colours::Green);

        QCOMPARE(f.Game.SectorCodes[0][0], SectorContents::Star);
        QCOMPARE(f.Game.SectorCodes[0][2], SectorContents::Star);
        QCOMPARE(f.Game.SectorCodes[3][3], SectorContents::Ship);
        QCOMPARE(f.Game.SectorCodes[7][7], SectorContents::Empty);
        // The short range scan also records the ship's own quadrant, here three stars and nothing
        // else.
        QCOMPARE(f.Game.GalaxyRecord[3][3], 3);
        QVERIFY(f.Host.SectorViewShown);
        QVERIFY(f.Host.SectorViewWorking);
        QVERIFY(f.Host.Status.Active);
        QCOMPARE(f.Host.SoundStates.last(), 1);
    }

    // The ship docks when the base is at most one row and one column away, diagonals included. The
    // corner cases make sure that the search for a base copes with neighbours outside the 8 x 8
    // map.
    void Docking_data() {
        QTest::addColumn<int>("shipRow");
        QTest::addColumn<int>("shipCol");
        QTest::addColumn<int>("baseRow");
        QTest::addColumn<int>("baseCol");
        QTest::addColumn<bool>("docked");
        QTest::newRow("diagonal") << 4 << 4 << 5 << 5 << true;
        // The row matches but the column differs by 2, so being in line with a base is not enough.
        QTest::newRow("two sectors away") << 4 << 4 << 4 << 6 << false;
        QTest::newRow("top-left corner") << 1 << 1 << 2 << 2 << true;
        QTest::newRow("bottom-right corner") << 8 << 8 << 8 << 7 << true;
        QTest::newRow("bottom edge, two up") << 8 << 8 << 6 << 8 << false;
        QTest::newRow("top-right corner") << 1 << 8 << 2 << 7 << true;
    }
    void Docking() {
        QFETCH(int, shipRow);
        QFETCH(int, shipCol);
        QFETCH(int, baseRow);
        QFETCH(int, baseCol);
        QFETCH(bool, docked);
        QuietMission f;
        RQuorvex& game = f.Game;
        f.ClearQuadrant(shipRow, shipCol);
        game.InsertAtSector(baseRow, baseCol, QStringLiteral(">!<"));
        game.Galaxy[3][3] = 211; // two enemies in the quadrant: red unless docked
        // Energy, torpedoes and shields all start away from their docked values of 3000, 10 and 0,
        // so the effect of docking shows.
        game.Energy = 500;
        game.Torpedoes = 3;
        game.Shields = 700;
        f.Host.Alert.WriteText(QStringLiteral("OLD ALERT"), Colours::Red);

        // The second scan starts with the result of the first, so docking must be found again and
        // its message logged again, not only on arrival.
        for (int scan = 0; scan < 2; ++scan) {
            const qsizetype first = f.Lines.size();
            game.ShortRangeScan(1);
            QCOMPARE(game.Docked, docked ? 1 : 0);
            QCOMPARE(f.Lines.value(first) == QStringLiteral("SHIELDS DROPPED FOR DOCKING PURPOSES"),
                     docked);
        }
        if (docked) {
            // Docking wins over the two enemies: the condition is not red, and its colour is
            // green.
            QCOMPARE(game.Condition, QStringLiteral("DOCKED"));
            QCOMPARE(game.ConditionColour, Colours::Green);
            QCOMPARE(game.Energy, 3000.0);
            QCOMPARE(game.Torpedoes, 10);
            QCOMPARE(game.Shields, 0.0);
            // Docking leaves the alert screen as it was, unlike a green or yellow condition, which
            // blanks it.
            QCOMPARE(f.Host.Alert.RowText(0).trimmed(), QStringLiteral("OLD ALERT"));
            QCOMPARE(f.Host.SoundStates.last(), 1);
        } else {
            QCOMPARE(game.Condition, QStringLiteral(" *RED*"));
            // Without docking the scan neither refills the energy nor drops the shields.
            QCOMPARE(game.Energy, 500.0);
            QCOMPARE(game.Shields, 700.0);
            QCOMPARE(f.Host.SoundStates.last(), 0);
        }
    }

    // Covers both sides of the energy limit. Condition texts are padded on the left to six
    // characters, hence the blank before *RED* and GREEN, and the alert row is 30 wide.
    void Condition_data() {
        QTest::addColumn<int>("enemies");
        QTest::addColumn<double>("energy");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<RColour>("colour");
        QTest::addColumn<QString>("alert");
        QTest::newRow("enemies") << 1 << 3000.0 << " *RED*" << Colours::Red
                                 << " COMBAT AREA    CONDITION RED ";
        // Yellow needs energy below 300; exactly 300 is still green.
        QTest::newRow("energy 299.9") << 0 << 299.9 << "YELLOW" << Colours::Yellow << Blanks(30);
        QTest::newRow("energy 300") << 0 << 300.0 << " GREEN" << Colours::Green << Blanks(30);
        QTest::newRow("energy 300.1") << 0 << 300.1 << " GREEN" << Colours::Green << Blanks(30);
    }
    void Condition() {
        QFETCH(int, enemies);
        QFETCH(double, energy);
        QFETCH(QString, condition);
        QFETCH(RColour, colour);
        QFETCH(QString, alert);
        QuietMission f;
        RQuorvex& game = f.Game;
        // Builds the quadrant's code: one enemy gives 103, none gives 3.
        game.Galaxy[3][3] = enemies * 100 + 3;
        game.Energy = energy;
        game.Shields = 2000; // shields never count towards the condition
        // Old text shows whether the alert is really replaced: red must overwrite it, and the
        // other conditions must blank it.
        f.Host.Alert.WriteText(QStringLiteral("OLD"), Colours::White);
        game.ShortRangeScan(1);
        // A second scan must reach the same result when the condition has already been set by the
        // first.
        game.ShortRangeScan(1);

        QCOMPARE(game.Condition, condition);
        QCOMPARE(game.ConditionColour, colour);
        QCOMPARE(f.Host.Alert.RowText(0), alert);
        if (enemies)
            QCOMPARE(f.Host.Alert.At(0, 1).Colour, Colours::Red);
        // The sound state is 0 under a red condition and 1 otherwise.
        QCOMPARE(f.Host.SoundStates.last(), enemies ? 0 : 1);
    }

    void ScanWithoutDockingTestKeepsTheCondition() {
        QuietMission f;
        RQuorvex& game = f.Game;
        // No enemy is here and 2750 energy is plenty, so a scan that worked out the condition
        // would turn it green. An argument of 0 skips that step and keeps the red one.
        game.Condition = QStringLiteral(" *RED*");
        game.Shields = 250;
        game.Energy = 2750;
        const qsizetype first = f.Lines.size();
        game.ShortRangeScan(0);

        QCOMPARE(game.Condition, QStringLiteral(" *RED*"));
        // The sound state still follows the condition that was kept.
        QCOMPARE(f.Host.SoundStates.last(), 0);
        QCOMPARE(f.Lines.value(first), QString(33, u'-'));
        // Values such as the shields are refreshed even though the condition is not.
        QCOMPARE(f.Host.Status.RowText(7).trimmed(), QStringLiteral("SHIELDS       250.0"));
        QCOMPARE(f.Host.Status.RowText(2).trimmed(), QStringLiteral("CONDITION     *RED*"));
    }

    // Damaged sensors must leave the old picture in place and only mark it as out of order. The
    // test makes the view, the record and the real quadrant disagree, so any refresh would be
    // noticed.
    void DamagedShortRangeSensorsShowOutOfOrder() {
        QuietMission f;
        RQuorvex& game = f.Game;
        game.DeviceDamage[Devices::ShortRangeSensors] = -0.5;
        // This base exists only in the view, and a redraw from the sector map would remove it.
        game.SectorCodes[7][7] = SectorContents::Starbase;
        // Must stay 0, as a scan that fails may not record the quadrant.
        game.GalaxyRecord[3][3] = 0;
        f.ClearQuadrant(8, 8);
        const QStringList statusBefore = f.ScreenRows(f.Host.Status);
        const qsizetype first = f.Lines.size();
        game.ShortRangeScan(1);

        QCOMPARE(f.LinesFrom(first), (QStringList{"", "*** SHORT RANGE SENSORS ARE OUT ***", ""}));
        // The last of the three lines is blank on the message screen too, just above the cursor.
        QCOMPARE(f.Host.Message.RowText(f.Host.Message.CursorRow - 1).trimmed(), QString());
        QCOMPARE(game.SectorCodes[7][7], SectorContents::Starbase);
        QCOMPARE(game.SectorCodes[3][3], SectorContents::Ship);
        QCOMPARE(game.GalaxyRecord[3][3], 0);
        // Only the active flag of the status screen goes off; its text remains.
        QVERIFY(!f.Host.Status.Active);
        QCOMPARE(f.ScreenRows(f.Host.Status), statusBefore);
        QVERIFY(f.Host.SectorViewShown);
        // The view stays on show but is flagged as not working.
        QVERIFY(!f.Host.SectorViewWorking);
    }

    // At a corner, five of the nine quadrants lie outside the galaxy and are shown as blank cells.
    // The screen splits the heading over two rows, while the log has it on one line. The grid
    // below is the same in both.
    void LongRangeScanAtTheCorners_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("screen");
        QTest::addColumn<QStringList>("log");
        const QString dots(19, u'.');
        const QString outside = ":     :     :     :";
        QTest::newRow("1,1")
            << 1
            << QStringList{"LONG RANGE SENSOR",   "",   "QUADRANT 1,1",        dots, outside, dots,
                           ":     : 005 : 012 :", dots, ":     : 103 : 008 :", dots}
            << QStringList{"LONG RANGE SENSOR SCAN FOR QUADRANT 1,1",
                           dots,
                           outside,
                           dots,
                           ":     : 005 : 012 :",
                           dots,
                           ":     : 103 : 008 :",
                           dots};
        QTest::newRow("8,8") << 8 << QStringList{"LONG RANGE SENSOR",
                                                 "",
                                                 "QUADRANT 8,8",
                                                 dots,
                                                 ": 008 : 103 :     :",
                                                 dots,
                                                 ": 012 : 005 :     :",
                                                 dots,
                                                 outside,
                                                 dots}
                             << QStringList{"LONG RANGE SENSOR SCAN FOR QUADRANT 8,8",
                                            dots,
                                            ": 008 : 103 :     :",
                                            dots,
                                            ": 012 : 005 :     :",
                                            dots,
                                            outside,
                                            dots};
    }
    // For quadrant 1,1 near is 0 and far is 1; for 8,8 they are 7 and 6. Either way the ship's own
    // quadrant gets 5, and its three neighbours get 12, 103 and 8.
    void LongRangeScanAtTheCorners() {
        QFETCH(int, row);
        QFETCH(QStringList, screen);
        QFETCH(QStringList, log);
        QuietMission f;
        RQuorvex& game = f.Game;
        // Mirror the same four codes into the corner being scanned.
        const int near = row - 1, far = row == 1 ? 1 : 6;
        game.Galaxy[near][near] = 5;
        game.Galaxy[near][far] = 12;
        game.Galaxy[far][near] = 103;
        game.Galaxy[far][far] = 8;
        // Empties the record left by the start of the mission, so that the count at the end covers
        // this scan alone.
        for (auto& cells : game.GalaxyRecord)
            cells.fill(0);
        game.QuadrantRow = game.QuadrantCol = row;
        // Gives the step a value other than the expected UpdateButtons, so the change must come
        // from the scan.
        game.Step = Steps::WaitingForCommand;
        const qsizetype first = f.Lines.size();
        game.LongRangeScan();

        QCOMPARE(game.Step, Steps::UpdateButtons);
        QCOMPARE(f.LinesFrom(first), log);
        QStringList rows = f.ScreenRows(f.Host.LongRange);
        for (QString& text : rows)
            text = text.trimmed();
        QCOMPARE(rows.mid(0, 10), screen);
        // Nothing follows the last line of dots.
        QCOMPARE(rows[10], QString());

        // The ship's own quadrant is cyan whatever its code; then red, green, white by code.
        const RCellGrid& lr = f.Host.LongRange;
        // Finds a code on the screen by its three digits, so 5 is searched as 005, and gives the
        // colour of its first digit. This works because the four codes differ from each other.
        const auto colourOf = [&](int code) {
            const QString text = QStringLiteral("%1").arg(code, 3, 10, QChar(u'0'));
            for (int r = 0; r < lr.Rows; ++r) {
                const qsizetype at = lr.RowText(r).indexOf(text);
                if (at >= 0)
                    return lr.At(r, at).Colour;
            }
            return RColour{0};
        };
        // 5 holds neither enemy nor base and would be white anywhere else. 12 is green for its
        // tens digit, 103 is red for its hundreds digit, and 8 is white.
        QCOMPARE(colourOf(5), Colours::Cyan);
        QCOMPARE(colourOf(12), Colours::Green);
        QCOMPARE(colourOf(103), Colours::Red);
        QCOMPARE(colourOf(8), Colours::White);

        // Counts the cells that are not 0. Four means that the places outside the galaxy did not
        // write to other cells of the record.
        int recorded = 0;
        for (const auto& cells : game.GalaxyRecord)
            for (int code : cells)
                recorded += code != 0;
        QCOMPARE(recorded, 4);
        // Row and column differ here, so a record stored with the two swapped would fail.
        QCOMPARE(game.GalaxyRecord[far][near], 103);
    }

    void DamagedLongRangeSensorsKeepTheLastScan() {
        QuietMission f;
        RQuorvex& game = f.Game;
        const QStringList before = f.ScreenRows(f.Host.LongRange);
        const auto record = game.GalaxyRecord;
        game.DeviceDamage[Devices::LongRangeSensors] = -1;
        // Moves the ship three rows down, so a scan made in spite of the damage would show another
        // heading and other codes.
        game.QuadrantRow = 7;
        const qsizetype first = f.Lines.size();
        game.LongRangeScan();

        QCOMPARE(f.LinesFrom(first), QStringList{"LONG RANGE SENSORS ARE INOPERABLE"});
        // The command still counts as finished, so the step moves on as it does after a working
        // scan.
        QCOMPARE(game.Step, Steps::UpdateButtons);
        QVERIFY(!f.Host.LongRange.Active);
        // The old scan stays readable on a screen that is no longer active.
        QCOMPARE(f.ScreenRows(f.Host.LongRange), before);
        QVERIFY(game.GalaxyRecord == record);
    }

    // Reads the record logged at the start of the mission. The block of nine codes around quadrant
    // 4,4 comes from the long range scan made by then; quadrants not yet recorded show ###.
    void GalacticRecordInTheLog() {
        QuietMission f;
        const QString separator = "   ----- ----- ----- ----- ----- ----- ----- -----";
        const QString unseen = "   ###   ###   ###   ###   ###   ###   ###   ###";
        const qsizetype first = f.Lines.indexOf("COMPUTER RECORD OF GALAXY FOR QUADRANT 4,4:");
        QVERIFY(first > 0);
        // Twenty lines take in the first two lines of the short range scan, which shows that it
        // follows the record directly, with no blank line between.
        QCOMPARE(f.Lines.mid(first + 1, 20),
                 (QStringList{"     1     2     3     4     5     6     7     8",
                              separator,
                              "1" + unseen,
                              separator,
                              "2" + unseen,
                              separator,
                              "3   ###   ###   001   001   001   ###   ###   ###",
                              separator,
                              "4   ###   ###   001   003   001   ###   ###   ###",
                              separator,
                              "5   ###   ###   001   001   001   ###   ###   ###",
                              separator,
                              "6" + unseen,
                              separator,
                              "7" + unseen,
                              separator,
                              "8" + unseen,
                              separator,
                              Blanks(33).replace(u' ', u'-'),
                              "  *   *   * " + Blanks(20)}));
    }

    void GalacticRecordOnItsScreen() {
        QuietMission f;
        RQuorvex& game = f.Game;
        // Two opposite corners get different codes, so swapped rows and columns or a missed edge
        // would show.
        game.GalaxyRecord[0][7] = 12;
        game.GalaxyRecord[7][0] = 203;
        game.ShowGalacticRecord();

        const RCellGrid& screen = f.Host.Galaxy;
        const QString separator = "   --- --- --- --- --- --- --- ---";
        QStringList rows = f.ScreenRows(screen);
        // Trimming simplifies the comparison but hides the indentation, which is checked
        // separately below.
        for (QString& text : rows)
            text = text.trimmed();
        QCOMPARE(rows.mid(0, 21), (QStringList{"COMPUTER RECORD OF GALAXY",
                                               "",
                                               "1   2   3   4   5   6   7   8",
                                               separator.trimmed(),
                                               "1 ### ### ### ### ### ### ### 012",
                                               separator.trimmed(),
                                               "2 ### ### ### ### ### ### ### ###",
                                               separator.trimmed(),
                                               "3 ### ### 001 001 001 ### ### ###",
                                               separator.trimmed(),
                                               "4 ### ### 001 003 001 ### ### ###",
                                               separator.trimmed(),
                                               "5 ### ### 001 001 001 ### ### ###",
                                               separator.trimmed(),
                                               "6 ### ### ### ### ### ### ### ###",
                                               separator.trimmed(),
                                               "7 ### ### ### ### ### ### ### ###",
                                               separator.trimmed(),
                                               "8 203 ### ### ### ### ### ### ###",
                                               separator.trimmed(),
                                               ""}));
        // The column number stands over the middle digit of its three-digit code.
        QCOMPARE(screen.RowText(2).left(5), QStringLiteral("    1"));
        QCOMPARE(screen.RowText(4).left(2), QStringLiteral(" 1"));
        // The game keeps the separator with its three leading blanks, which line it up with the
        // codes.
        QCOMPARE(game.MapSeparatorLine, separator);
        // Quadrant r,c starts at screen row 4 + 2 x (r - 1) and column 3 + 4 x (c - 1): 1,8 gives
        // row 4 and column 31, and 4,4 gives row 10 and column 15.
        QCOMPARE(screen.At(4, 31).Colour, Colours::Green);  // 012
        QCOMPARE(screen.At(18, 3).Colour, Colours::Red);    // 203
        QCOMPARE(screen.At(10, 15).Colour, Colours::Cyan);  // the ship's own 003
        QCOMPARE(screen.At(10, 11).Colour, Colours::White); // 001
        QCOMPARE(screen.At(4, 3).Colour, Colours::White);   // ###
    }
};

// Runs without any application object, so these tests must not depend on an event loop.
QTEST_APPLESS_MAIN(ScansTest)
#include "ScansTest.moc"
