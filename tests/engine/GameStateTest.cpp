// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <QTest>

// Exercises the engine's state helpers one at a time: the log and message screen, the text map of
// sectors, the search for an empty sector, quadrant names and codes, and distances. A slot builds
// its own game, writes the game's public fields directly, calls a helper and reads fields or
// screen back, so nothing carries over between slots. Slots ending in _data fill a table, and Qt
// Test then runs the slot of the same name once per row. The fixtures built with an empty list of
// draws belong to tests that need no random number.
class GameStateTest : public QObject {
    Q_OBJECT

private slots:
    void ReportGroupsTheLogByStardate() {
        GameFixture f(std::vector<double>{});
        RQuorvex& game = f.Game;
        game.Stardate = 2300;
        game.Report(QStringLiteral("FIRST"), Colours::White, false, true);
        game.Report(QString(), Colours::White, false, true);
        game.Stardate = 2301.4;
        // This report alone has its two flags the other way round: it is missing from the message
        // screen below, yet it stands in the log and in f.Lines.
        game.Report(QStringLiteral("SECOND"), Colours::Red, true, false);
        game.Stardate = 2300;
        game.Report(QStringLiteral("THIRD"), Colours::White, false, true);

        QCOMPARE(game.Log.size(), 3);
        // Two reports share stardate 2300, so they join in one entry. The empty report adds a bare
        // line break, hence the doubled \r\n.
        QCOMPARE(game.Log[0], (RLogData{2300, QStringLiteral("FIRST\r\n\r\n")}));
        QCOMPARE(game.Log[1], (RLogData{2301.4, QStringLiteral("SECOND\r\n")}));
        // An older stardate seen again opens a new entry.
        QCOMPARE(game.Log[2], (RLogData{2300, QStringLiteral("THIRD\r\n")}));

        // Only shown lines reach the message screen, each on its own row, in its colour.
        const RCellGrid& screen = f.Host.Message;
        QCOMPARE(screen.RowText(0).trimmed(), QStringLiteral("FIRST"));
        QCOMPARE(screen.RowText(1).trimmed(), QString());
        QCOMPARE(screen.RowText(2).trimmed(), QStringLiteral("THIRD"));
        QCOMPARE(screen.CursorRow, 3);
        QCOMPARE(f.Lines, (QStringList{"FIRST", "", "SECOND", "THIRD"}));
    }

    void ConstructionAndDestructionClearTheMessageScreen() {
        RHeadlessHost host;
        RSeededRandom random(1);
        // Text is put on the screen first, as an already blank screen could not show that the
        // constructor clears it.
        host.Message.WriteLine(QStringLiteral("OLD TEXT"), Colours::White);
        {
            // The inner block ends the game's life while the host lives on, so the screen can
            // still be read after the destructor has run.
            RQuorvex game(&host.Message, host, random);
            QCOMPARE(host.Message.RowText(0).trimmed(), QString());
            QCOMPARE(game.Step, Steps::NewMission);
            QCOMPARE(game.SectorMap[2], QString(72, u' '));
            host.Message.WriteLine(QStringLiteral("MORE"), Colours::White);
        }
        QCOMPARE(host.Message.RowText(0).trimmed(), QString());
    }

    void InsertAtSectorFindsItsPart_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("position");
        // A sector takes 3 characters and a row 24, and a part holds three rows. The position is
        // therefore ((row - 1) % 3) * 24 + (col - 1) * 3: sector 3,8 gives 48 + 21 = 69, and 8,8,
        // in the second row of part 3, gives 24 + 21 = 45.
        QTest::newRow("1,1") << 1 << 1 << 0 << 0;
        QTest::newRow("3,8 ends part 1") << 3 << 8 << 0 << 69;
        QTest::newRow("4,1 starts part 2") << 4 << 1 << 1 << 0;
        QTest::newRow("6,8 ends part 2") << 6 << 8 << 1 << 69;
        QTest::newRow("7,1 starts part 3") << 7 << 1 << 2 << 0;
        QTest::newRow("8,8 ends part 3") << 8 << 8 << 2 << 45;
    }
    void InsertAtSectorFindsItsPart() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, part);
        QFETCH(int, position);
        GameFixture f(std::vector<double>{});
        RQuorvex& game = f.Game;
        // The last part is cut to 48 characters because only rows 7 and 8 are left for it.
        game.SectorMap = {game.BlankMapPart, game.BlankMapPart, game.BlankMapPart.left(48)};
        game.InsertAtSector(row, col, QStringLiteral("+++"));

        QString expected = part == 2 ? QString(48, u' ') : QString(72, u' ');
        // Three characters replace three, so the comparison also fails if the insertion widens the
        // map instead of overwriting it.
        expected.replace(position, 3, QStringLiteral("+++"));
        QCOMPARE(game.SectorMap[part], expected);
        for (int other = 0; other < 3; ++other)
            if (other != part)
                QVERIFY(!game.SectorMap[other].contains(u'+'));
        QVERIFY(game.SectorHolds(row, col, QStringLiteral("+++")));
        QVERIFY(!game.SectorHolds(row, col, QStringLiteral("   ")));
    }

    void FindEmptySectorDrawsRowThenColumnUntilEmpty() {
        // The first pair, 2,3, is the sector passed to ClearQuadrant and is taken, so it is
        // rejected and a whole new pair is drawn. Had the column been drawn first, the result
        // would be 6,5.
        GameFixture f({DrawFor(2), DrawFor(3), DrawFor(5), DrawFor(6)});
        f.ClearQuadrant(2, 3);
        QCOMPARE(f.Game.FindEmptySector(), std::make_pair(5, 6));
    }

    void SectorCodesFromSymbols() {
        GameFixture f(std::vector<double>{});
        const QStringList symbols = {"<*>", "+++", ">!<", " * ", "   ", "xyz", "<*"};
        const int codes[] = {SectorContents::Ship,     SectorContents::Gressik,
                             SectorContents::Starbase, SectorContents::Star,
                             SectorContents::Empty,    SectorContents::Empty,
                             SectorContents::Empty};
        for (int i = 0; i < symbols.size(); ++i) {
            // Both indexes are used as they are, with no offset. Unknown text such as "xyz" and
            // the too short "<*" fall back to the code for empty.
            f.Game.SetSectorCode(1, i, symbols[i]);
            QCOMPARE(f.Game.SectorCodes[1][i], codes[i]);
        }
    }

    void QuadrantNames_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("withoutNumeral");
        QTest::addColumn<QString>("name");
        QTest::newRow("1,1") << 1 << 1 << false << "ANTARES I";
        // Columns 1 to 4 share one name and 5 to 8 another, and the numeral restarts at column 5:
        // column 8 is the fourth of its half, so IV.
        QTest::newRow("1,8") << 1 << 8 << false << "SIRIUS IV";
        QTest::newRow("8,5") << 8 << 5 << false << "SPICA I";
        QTest::newRow("4,4") << 4 << 4 << false << "VEGA IV";
        QTest::newRow("4,5") << 4 << 5 << false << "BETELGEUSE I";
        QTest::newRow("7,3") << 7 << 3 << false << "SAGITTARIUS III";
        QTest::newRow("5,6") << 5 << 6 << false << "ALDEBARAN II";
        // The blank that would separate the numeral stays at the end of the name.
        QTest::newRow("without numeral") << 1 << 2 << true << "ANTARES ";
    }
    void QuadrantNames() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, withoutNumeral);
        QFETCH(QString, name);
        GameFixture f(1);
        f.Game.NewMission();
        f.Game.MakeQuadrantName(row, col, withoutNumeral);
        QCOMPARE(f.Game.QuadrantName, name);
    }

    void QuadrantContentsDecodesEveryCode() {
        GameFixture f(std::vector<double>{});
        f.Game.QuadrantRow = 3;
        f.Game.QuadrantCol = 7;
        for (int enemies = 0; enemies <= 4; ++enemies) {
            for (int starbases = 0; starbases <= 1; ++starbases) {
                for (int stars = 0; stars <= 9; ++stars) {
                    // The galaxy is indexed from zero, so quadrant 3,7 is [2][6]. The digits are
                    // enemies, starbases and stars: 4, 1 and 9 make 419.
                    f.Game.Galaxy[2][6] = enemies * 100 + starbases * 10 + stars;
                    const QuadrantCounts counts = f.Game.QuadrantContents();
                    QCOMPARE(counts.GressiksHere, enemies);
                    QCOMPARE(counts.StarbasesHere, starbases);
                    QCOMPARE(counts.StarsHere, stars);
                }
            }
        }
    }

    void DevicesAndDistances() {
        GameFixture f(1);
        f.Game.NewMission();
        // Names fill 12 characters, which is why COMPUTER carries four blanks.
        const QStringList names = {"WARP ENGINES", "S.R. SENSORS", "L.R. SENSORS", "PHASER CNTRL",
                                   "PHOTON TUBES", "DAMAGE CNTRL", "SHIELD CNTRL", "COMPUTER    "};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(f.Game.DeviceName(i), names[i]);

        f.Game.SectorRow = 2;
        f.Game.SectorCol = 3;
        f.Game.Gressiks[1] = GressikEntry{5, 7, 200};
        // From 2,3 to 5,7 is 3 rows and 4 columns, so the distance is the square root of 9 + 16.
        QCOMPARE(f.Game.GressikDistance(1), 5.0);
    }
};

QTEST_APPLESS_MAIN(GameStateTest)
#include "GameStateTest.moc"
