// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <QTest>

// Runs the stages of a mission, from setting up the galaxy through entering a quadrant and
// updating the buttons to the mission's end. NewMission starts the whole chain, while
// RunMissionFlow continues from the value in Step until the game waits for a command or has ended.
// Random numbers come from scripted lists used strictly in order: the galaxy's draws first, then
// those of the quadrant entry, so one draw more or less shifts everything after it. Results are
// read from the game's fields, from the reported lines and from the host's buttons and screen.
class MissionFlowTest : public QObject {
    Q_OBJECT

private slots:
    void SetUpBuildsTheGalaxyFromTheDraws() {
        SetUpDraws setUp;
        setUp.Stardate = 0.77; // floor(15.4 + 20) x 100
        setUp.QuadrantRow = 2;
        setUp.QuadrantCol = 7;
        setUp.SectorRow = 8;
        setUp.SectorCol = 1;
        setUp.Quadrant = [](int row, int col) {
            if (row == 1 && col == 1)
                return DrawsForCode(3, 1, 8);
            if (row == 1 && col == 2)
                return DrawsForCode(2, 0, 4);
            if (row == 3 && col == 5)
                return DrawsForCode(1, 1, 2);
            // The star count depends on row and column, so different quadrants get different
            // codes. None of these adds an enemy or a starbase, which leaves the totals to the
            // three quadrants above.
            return DrawsForCode(0, 0, (row + col) % 8 + 1);
        };
        GameFixture f(setUp.List());
        // The entry into the first quadrant begins with one draw for the repair time, halved into
        // RepairTimeExtra: 0.9 gives 0.45. The sectors for what the quadrant holds come after it.
        f.AddDraws({0.9});
        f.AddDraws(
            Sectors({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {2, 1}}));
        RQuorvex& game = f.Game;
        game.NewMission();

        QCOMPARE(game.Stardate, 3500.0);
        QCOMPARE(game.StartStardate, 3500.0);
        QCOMPARE(game.MissionLength, 30.0);
        QCOMPARE(game.QuadrantRow, 2);
        QCOMPARE(game.QuadrantCol, 7);
        QCOMPARE(game.SectorRow, 8);
        QCOMPARE(game.SectorCol, 1);
        QCOMPARE(game.Galaxy[0][0], 318);
        QCOMPARE(game.Galaxy[0][1], 204);
        QCOMPARE(game.Galaxy[2][4], 112);
        QCOMPARE(game.Galaxy[7][7], (8 + 8) % 8 + 1);
        // The sum over the three chosen quadrants: 3 + 2 + 1 enemies, and 1 + 0 + 1 starbases. As
        // there are starbases, no further one is added.
        QCOMPARE(game.GressiksLeft, 6);
        QCOMPARE(game.GressiksAtStart, 6);
        QCOMPARE(game.StarbasesLeft, 2);
        QCOMPARE(game.Energy, 3000.0);
        QCOMPARE(game.Torpedoes, 10);
        QCOMPARE(game.Shields, 0.0);
        QCOMPARE(game.RepairTimeExtra, 0.45);
        QCOMPARE(game.Step, Steps::WaitingForCommand);
        // Only the long-range block around 2,7 (and the ship's own quadrant) is recorded.
        for (int row = 1; row <= 8; ++row)
            for (int col = 1; col <= 8; ++col)
                QCOMPARE(game.GalaxyRecord[row - 1][col - 1] != 0,
                         row <= 3 && col >= 6 && col <= 8);

        // The orders name the last day as start plus length, 3500 + 30 = 3530.
        QCOMPARE(
            f.Lines.mid(0, 6),
            (QStringList{"YOUR ORDERS ARE AS FOLLOWS:",
                         "  DESTROY THE 6 GRESSIK WARSHIPS WHICH HAVE INVADED",
                         " THE GALAXY BEFORE THEY CAN ATTACK VELLACORD",
                         " HEADQUARTERS ON STARDATE 3530; THIS GIVES YOU 30 DAYS.",
                         " THERE ARE 2 STARBASES IN THE GALAXY FOR RESUPPLYING", " YOUR SHIP."}));
        QCOMPARE(f.Host.Message.RowText(0).trimmed(),
                 QStringLiteral("YOUR ORDERS ARE AS FOLLOWS:"));
    }

    void StarbaseGuarantee_data() {
        QTest::addColumn<int>("enemiesAt63");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("gressiksLeft");
        // No quadrant draws a starbase here, so quadrant 6,3 is given one, which adds 10 to its
        // code. If fewer than two enemies are there, one more enemy comes with it, adding 100: 5
        // becomes 115 and 105 becomes 215. The total also counts the single enemy in 8,8, so this
        // row ends with 2.
        QTest::newRow("no enemy there") << 0 << 115 << 2;
        QTest::newRow("one enemy there") << 1 << 215 << 3;
        // Two enemies are enough for none to be added, so 205 only gains the starbase and ends as
        // the same 215 as the row before.
        QTest::newRow("two enemies there") << 2 << 215 << 3;
        QTest::newRow("three enemies there") << 3 << 315 << 4;
    }
    void StarbaseGuarantee() {
        QFETCH(int, enemiesAt63);
        QFETCH(int, code);
        QFETCH(int, gressiksLeft);
        SetUpDraws setUp;
        setUp.Quadrant = [=](int row, int col) {
            if (row == 6 && col == 3)
                return DrawsForCode(enemiesAt63, 0, 5);
            // One enemy elsewhere keeps the count above zero even in the row where 6,3 draws none.
            if (row == 8 && col == 8)
                return DrawsForCode(1, 0, 1);
            return DrawsForCode(0, 0, 1);
        };
        GameFixture f(setUp.List());
        f.AddDraws(QuietEntry());
        f.Game.NewMission();

        QCOMPARE(f.Game.Galaxy[5][2], code);
        QCOMPARE(f.Game.StarbasesLeft, 1);
        QCOMPARE(f.Game.GressiksLeft, gressiksLeft);
        // The enemy the guarantee may add is left out of the count at the start.
        QCOMPARE(f.Game.GressiksAtStart, enemiesAt63 + 1);
        // The orders use the total with the added enemy, so they can name one more than
        // GressiksAtStart.
        QVERIFY(
            f.Lines.contains(QStringLiteral("  DESTROY THE %1 GRESSIK WARSHIPS WHICH HAVE INVADED")
                                 .arg(gressiksLeft)));
        // A single starbase changes both the verb and the noun of the line.
        QVERIFY(
            f.Lines.contains(QStringLiteral(" THERE IS 1 STARBASE IN THE GALAXY FOR RESUPPLYING")));
    }

    void FirstEntryPlacesEverythingInDrawOrder() {
        SetUpDraws setUp;
        setUp.Quadrant = [](int row, int col) {
            // Code 213 asks for two enemies, a starbase and three stars, placed in that order.
            // With the two rejected sectors this uses exactly eight of the pairs below; a
            // different order of placement would put the symbols elsewhere.
            return row == 4 && col == 4 ? DrawsForCode(2, 1, 3) : DrawsForCode(0, 0, 1);
        };
        GameFixture f(setUp.List());
        f.AddDraws({0.4});
        // The first enemy's first sector is the ship's, a star's is the first enemy's: both
        // redrawn.
        f.AddDraws(Sectors({{4, 4}, {1, 1}, {8, 8}, {2, 5}, {3, 3}, {1, 1}, {6, 2}, {7, 7}}));
        f.Game.NewMission();
        RQuorvex& game = f.Game;

        QCOMPARE(game.RepairTimeExtra, 0.2);
        QVERIFY(game.SectorHolds(4, 4, QStringLiteral("<*>")));
        QVERIFY(game.SectorHolds(1, 1, QStringLiteral("+++")));
        QVERIFY(game.SectorHolds(8, 8, QStringLiteral("+++")));
        QVERIFY(game.SectorHolds(2, 5, QStringLiteral(">!<")));
        for (auto [row, col] : {std::pair{3, 3}, {6, 2}, {7, 7}})
            QVERIFY(game.SectorHolds(row, col, QStringLiteral(" * ")));
        // The ship's own symbol contains an asterisk too, so three stars make four. A redrawn star
        // that had still been written would make this count wrong.
        QCOMPARE((game.SectorMap[0] + game.SectorMap[1] + game.SectorMap[2]).count(u'*'), 4);
        QCOMPARE(game.SectorMap[2].size(), 48);
        QCOMPARE(game.Gressiks[0].Row, 1.0);
        QCOMPARE(game.Gressiks[0].Col, 1.0);
        QCOMPARE(game.Gressiks[1].Row, 8.0);
        QCOMPARE(game.Gressiks[1].Energy, 200.0);
        // With two enemies the third slot stays at energy 0, the value that marks a slot as
        // holding no live enemy.
        QCOMPARE(game.Gressiks[2].Energy, 0.0);
        QCOMPARE(game.StarbaseRow, 2);
        QCOMPARE(game.StarbaseCol, 5);

        // The last line of the orders marks where the entry's reports begin. The shield warning is
        // expected because there are enemies and the shields start at 0.
        const qsizetype entry = f.Lines.indexOf(QStringLiteral(" YOUR SHIP.")) + 1;
        QCOMPARE(f.Lines.mid(entry, 5),
                 (QStringList{"", "YOUR MISSION BEGINS WITH YOUR STARSHIP LOCATED",
                              "IN THE GALACTIC QUADRANT, 'VEGA IV'.", "",
                              "   SHIELDS DANGEROUSLY LOW"}));
    }

    void LaterEntriesAnnounceTheQuadrant_data() {
        QTest::addColumn<int>("enemies");
        QTest::addColumn<double>("shields");
        QTest::addColumn<bool>("warned");
        // The warning needs both an enemy in the quadrant and shields of 200 or less; 200 itself
        // still warns, and 200.5 does not.
        QTest::newRow("enemies, shields 200") << 1 << 200.0 << true;
        QTest::newRow("enemies, shields 0") << 2 << 0.0 << true;
        QTest::newRow("enemies, shields 200.5") << 1 << 200.5 << false;
        QTest::newRow("no enemies, shields 0") << 0 << 0.0 << false;
    }
    void LaterEntriesAnnounceTheQuadrant() {
        QFETCH(int, enemies);
        QFETCH(double, shields);
        QFETCH(bool, warned);
        QuietMission f;
        RQuorvex& game = f.Game;
        // The stardate is moved off the mission's start, so that this is an entry later in the
        // mission, with its own announcement.
        game.Stardate += 1;
        game.QuadrantRow = 8;
        game.QuadrantCol = 5;
        game.Galaxy[7][4] = enemies * 100 + 1;
        game.Shields = shields;
        game.Step = Steps::NewQuadrant;
        // The first draw goes to the repair time. The loop then adds one sector more than there
        // are enemies, for the single star in the code. All lie in row 1 at different columns, so
        // none has to be redrawn.
        std::vector<double> draws = {0};
        for (int i = 0; i <= enemies; ++i) {
            const auto sector = Sectors({{1, i + 1}});
            draws.insert(draws.end(), sector.begin(), sector.end());
        }
        f.AddDraws(draws);
        const qsizetype first = f.Lines.size();
        game.RunMissionFlow();

        QCOMPARE(f.Lines.mid(first, 3), (QStringList{"", "NOW ENTERING SPICA I QUADRANT ...", ""}));
        // value() gives an empty string when there is no such line, so the rows without a warning
        // do not read past the end.
        QCOMPARE(f.Lines.value(first + 3) == QStringLiteral("   SHIELDS DANGEROUSLY LOW"), warned);
        QCOMPARE(game.Step, Steps::WaitingForCommand);
    }

    void WaitingAndEndedFlowsRunNoStage() {
        QuietMission f;
        const qsizetype lines = f.Lines.size();
        // A mission waiting for a command returns at once with its step unchanged.
        QCOMPARE(f.Game.RunMissionFlow(), 0);
        QCOMPARE(f.Lines.size(), lines);

        f.Game.Step = 6;
        QCOMPARE(f.Game.RunMissionFlow(), 6);
        QCOMPARE(f.Lines.size(), lines);

        // A negative step goes straight to the mission end, which reports only the ending.
        f.Game.Step = Steps::ShipDestroyed;
        // The flag is cleared first, so finding it set afterwards shows that the mission end ran.
        f.Host.BetweenMissionButtonsShown = false;
        QCOMPARE(f.Game.RunMissionFlow(), -2);
        QVERIFY(f.Host.BetweenMissionButtonsShown);
        QCOMPARE(f.Lines.size(), lines + 8);
        QCOMPARE(f.Lines[lines + 1], QStringLiteral("THE ORVANTE HAS BEEN DESTROYED."));
    }

    void StrandedTest_data() {
        QTest::addColumn<double>("shields");
        QTest::addColumn<double>("energy");
        QTest::addColumn<bool>("shieldControlDamaged");
        QTest::addColumn<bool>("stranded");
        // There are two ways to be stranded: shields and energy together are 10 or less, or energy
        // alone is 10 or less while damaged shield control keeps the shields' share out of reach.
        // Here 4 + 6 is exactly 10, which still counts.
        QTest::newRow("total exactly 10") << 4.0 << 6.0 << false << true;
        QTest::newRow("total just above 10") << 4.0 << 6.5 << false << false;
        QTest::newRow("energy 10, shield control out") << 500.0 << 10.0 << true << true;
        QTest::newRow("energy 10.5, shield control out") << 500.0 << 10.5 << true << false;
        QTest::newRow("energy 10.5, no shields") << 0.0 << 10.5 << false << false;
        // No energy at all is not the end while shield control works, as the 500 in the shields
        // can be brought back.
        QTest::newRow("energy 0, shields working") << 500.0 << 0.0 << false << false;
    }
    void StrandedTest() {
        QFETCH(double, shields);
        QFETCH(double, energy);
        QFETCH(bool, shieldControlDamaged);
        QFETCH(bool, stranded);
        // The mission end clears the message screen; the report keeps its own to be read.
        RCellGrid reports(56, 20);
        // Declared after the grid, so the game, which keeps a pointer to it, is destroyed first
        // and never refers to a grid that is gone.
        QuietMission f;
        RQuorvex& game = f.Game;
        game.MessageScreen = &reports;
        game.Shields = shields;
        game.Energy = energy;
        // A negative value means damaged, and 0 means working.
        game.DeviceDamage[Devices::ShieldControl] = shieldControlDamaged ? -1 : 0;
        game.Step = Steps::UpdateButtons;
        const qsizetype first = f.Lines.size();
        game.RunMissionFlow();

        QCOMPARE(game.Step, stranded ? Steps::MissionFailed : Steps::WaitingForCommand);
        if (stranded) {
            QCOMPARE(f.LinesFrom(first),
                     (QStringList{"** FATAL ERROR **", "YOU'VE JUST STRANDED YOUR SHIP IN SPACE!!",
                                  "YOU HAVE INSUFFICIENT MANEUVERING ENERGY,",
                                  "AND SHIELD CONTROL IS PRESENTLY INCAPABLE OF",
                                  "CROSS-CIRCUITING TO ENGINE ROOM!", "", "IT IS STARDATE 3000.0.",
                                  "THERE WERE 1 GRESSIK BATTLE CRUISERS LEFT AT",
                                  " THE END OF YOUR MISSION.", ""}));
            QCOMPARE(reports.At(0, 0).Colour, Colours::Red);
            QVERIFY(f.Host.BetweenMissionButtonsShown);
            QVERIFY(!f.Host.ButtonEnabled[RCommandButton::Nav]);
        } else {
            // A ship that can still move gets no report at all from this stage.
            QCOMPARE(f.Lines.size(), first);
        }
    }

    void ButtonsFollowTheDevices() {
        QuietMission f;
        RQuorvex& game = f.Game;
        QVERIFY(!f.Host.BetweenMissionButtonsShown);
        for (auto button : {RCommandButton::Nav, RCommandButton::She, RCommandButton::Pha,
                            RCommandButton::Tor, RCommandButton::Com})
            QVERIFY(f.Host.ButtonEnabled[button]);

        // The order is that of the device names: index 0 is the warp engines, 3 the phasers, 6
        // shield control and 7 the computer. Even -0.1 counts as damaged. Damaged engines only
        // change the look of NAV, which stays enabled, while the other three lose their buttons.
        game.DeviceDamage = {-1, 0, 0, -0.5, 0, 0, -2, -0.1};
        game.Step = Steps::UpdateButtons;
        game.RunMissionFlow();
        QVERIFY(f.Host.NavGlyphDamaged);
        QVERIFY(f.Host.ButtonEnabled[RCommandButton::Nav]);
        QVERIFY(!f.Host.ButtonEnabled[RCommandButton::She]);
        QVERIFY(!f.Host.ButtonEnabled[RCommandButton::Pha]);
        QVERIFY(f.Host.ButtonEnabled[RCommandButton::Tor]);
        QVERIFY(!f.Host.ButtonEnabled[RCommandButton::Com]);

        // Working photon tubes with no torpedoes left still disable TOR.
        game.DeviceDamage.fill(0);
        game.Torpedoes = 0;
        game.Step = Steps::UpdateButtons;
        game.RunMissionFlow();
        QVERIFY(!f.Host.NavGlyphDamaged);
        QVERIFY(!f.Host.ButtonEnabled[RCommandButton::Tor]);
        QVERIFY(f.Host.ButtonEnabled[RCommandButton::Pha]);
    }

    void NewMissionStartsAfresh() {
        QuietMission f;
        RQuorvex& game = f.Game;
        // These are leftovers of a won mission: the rating and the step must be reset, and the
        // count of missions played must survive.
        game.Rating = 850;
        game.Step = Steps::MissionWon;
        game.MissionsPlayed = 3;
        // A second mission uses a full set of draws of its own, again the galaxy first and the
        // entry after it.
        f.AddDraws(QuietGalaxy().List());
        f.AddDraws(QuietEntry());
        game.NewMission();

        QCOMPARE(game.Rating, 0);
        QCOMPARE(game.MissionsPlayed, 3);
        QCOMPARE(game.Step, Steps::WaitingForCommand);
        // One link comes from the mission the fixture started and one from this one.
        QCOMPARE(f.Host.SoundLinks, 2);
        // The log holds only the new mission, which starts with its orders.
        QCOMPARE(game.Log.size(), 1);
        QVERIFY(game.Log[0].Text.startsWith(QStringLiteral("YOUR ORDERS ARE AS FOLLOWS:\r\n")));
        QCOMPARE(f.Host.Message.RowText(0).trimmed(),
                 QStringLiteral("YOUR ORDERS ARE AS FOLLOWS:"));
    }

    void RegionNameMapCentresTheNames() {
        QuietMission f;
        const QStringList map = f.Host.MapLabel.split(u'\n');
        // A title, the column numbers and a rule come first, then a line of names and a rule for
        // each of the eight rows: 3 + 16 = 19. The names of row n are therefore at index 2n + 1.
        QCOMPARE(map.size(), 19);
        QCOMPARE(map[0], QStringLiteral("               THE GALAXY MAP"));
        QCOMPARE(map[1], QStringLiteral("    1    2    3    4    5    6    7    8"));
        QCOMPARE(map[2], QStringLiteral("   ---  ---  ---  ---  ---  ---  ---  ---"));
        // After a margin of three, each half is 20 characters wide. The name is centred together
        // with its trailing blank, rounding down: ANTARES counts as 8, so (20 - 8) / 2 = 6 blanks
        // go before it, and SIRIUS counts as 7, which also gives 6.
        QCOMPARE(map[3], QStringLiteral("   ") + QString(6, u' ') + "ANTARES" + QString(7, u' ') +
                             QString(6, u' ') + "SIRIUS" + QString(8, u' '));
        QCOMPARE(map[4], map[2]);
        // VEGA (with its blank, 5 characters) gets 7 blanks; SAGITTARIUS gets 4.
        QCOMPARE(map[9].mid(3, 20), QString(7, u' ') + "VEGA" + QString(9, u' '));
        QCOMPARE(map[15].mid(3, 20), QString(4, u' ') + "SAGITTARIUS" + QString(5, u' '));
        // The right half starts at 3 + 20 = 23. SPICA with its blank is 6 long, so 7 blanks go
        // before it.
        QCOMPARE(map[17].mid(23), QString(7, u' ') + "SPICA" + QString(8, u' '));
    }
};

QTEST_APPLESS_MAIN(MissionFlowTest)
#include "MissionFlowTest.moc"
