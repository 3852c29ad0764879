// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <QTest>

#include <algorithm>

namespace {

using Waits = QList<std::pair<int, int>>;

// An empty quadrant 4,4 with the ship at (row, col); the galaxy keeps its one other enemy.
struct TorpedoMission : QuietMission {
    // Galaxy counts from 0 while sectors and quadrants are named from 1, so quadrant 4,4 is
    // Galaxy[3][3]. Its count is set to zero here, and each test then enters what it places.
    TorpedoMission(int row, int col) {
        ClearQuadrant(row, col);
        Game.Galaxy[3][3] = 0;
    }
    // What went to the log alone, in order.
    QStringList LoggedOnly(qsizetype first) const {
        QStringList lines = LinesFrom(first);
        const QStringList shown = ScreenRows(Host.Message);
        // Message rows are compared at their full width, so a log line is padded to 56 characters
        // before the lookup. Empty lines are dropped because they say nothing about where a text
        // went.
        lines.removeIf([&shown](const QString& line) {
            return line.isEmpty() || shown.contains(line.leftJustified(56));
        });
        return lines;
    }
};

} // namespace

// Each firing test sets up a quadrant, notes the length of the log, fires, and then compares the
// lines added since with the state of the game. A Galaxy entry packs its contents by decimal
// place: 1 for a star, 10 for a starbase and 100 for an enemy, so 110 means one enemy and one
// starbase. Random numbers are queued beforehand where enemy fire needs them.
class TorpedoesTest : public QObject {
    Q_OBJECT

private slots:
    void CommandInput_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("course"); // 0 when refused
        QTest::newRow("9 is 1") << "9" << 1.0;
        QTest::newRow("8.999") << "8.999" << 8.999;
        QTest::newRow("1") << "1" << 1.0;
        QTest::newRow("0") << "0" << 0.0;
        QTest::newRow("9.01") << "9.01" << 0.0;
        QTest::newRow("letters") << "north" << 0.0;
    }
    void CommandInput() {
        QFETCH(QString, typed);
        QFETCH(double, course);
        QuietMission f;
        QStringList unlogged;
        f.Host.OnUnloggedLine = [&unlogged](const QString& line) { unlogged.append(line); };
        const qsizetype lines = f.Lines.size();
        const std::optional<double> accepted = f.Game.TorpedoCommandInput(typed);
        // Zero can stand for a refusal because 0 is itself a refused course.
        QCOMPARE(accepted.value_or(0), course);
        // Typing a course neither writes to the log nor spends a torpedo; the complaint about a
        // bad one arrives through the unlogged callback alone.
        QCOMPARE(f.Lines.size(), lines);
        QCOMPARE(f.Game.Torpedoes, 10);
        if (course == 0) {
            QCOMPARE(unlogged,
                     (QStringList{"", " ENSIGN VASSOV REPORTS, 'INCORRECT COURSE DATA, SIR!'"}));
            QCOMPARE(f.Host.CrewPicture, Crew::Navigator);
        } else {
            QVERIFY(unlogged.isEmpty());
        }
    }

    void MissesAtOnceFromTheEdge() {
        // Course 1 leads to higher columns, so from column 8 the first step already leaves the
        // quadrant. No sector is listed and no wait happens, yet the torpedo and its energy are
        // spent.
        TorpedoMission f(4, 8);
        RQuorvex& game = f.Game;
        const qsizetype first = f.Lines.size();
        game.FireTorpedo(1);
        QCOMPARE(f.LinesFrom(first),
                 (QStringList{"[TOR]", "COURSE 1", "TORPEDO TRACK:", "TORPEDO MISSED"}));
        QCOMPARE(f.LoggedOnly(first), QStringList{"TORPEDO TRACK:"});
        QCOMPARE(game.Torpedoes, 9);
        QCOMPARE(game.Energy, 2998.0);
        QCOMPARE(game.Step, Steps::AfterCommand);
        QCOMPARE(f.Host.Cues, QList<int>{122});
        QVERIFY(f.Host.Waits.isEmpty());
    }

    void CrossesFreeSectorsToAStar_data() {
        QTest::addColumn<bool>("sensorsWork");
        QTest::addColumn<Waits>("waits");
        constexpr int Step = AnimationWaits::TorpedoStep;
        // From 5,5 course 4 lowers row and column by one at each step. The free sectors 4,4, 3,3
        // and 2,2 take one wait each; the star at 1,1 takes none.
        QTest::newRow("sensors work") << true << Waits{{Step, 1}, {Step, 2}, {Step, 3}};
        QTest::newRow("sensors damaged: the same time, nothing drawn")
            << false << Waits{{Step, 0}, {Step, 0}, {Step, 0}};
    }
    void CrossesFreeSectorsToAStar() {
        QFETCH(bool, sensorsWork);
        QFETCH(Waits, waits);
        TorpedoMission f(5, 5);
        RQuorvex& game = f.Game;
        game.InsertAtSector(1, 1, " * ");
        game.Galaxy[3][3] = 1;
        // A negative value marks the device as damaged.
        if (!sensorsWork)
            game.DeviceDamage[Devices::ShortRangeSensors] = -1;
        const qsizetype first = f.Lines.size();
        game.FireTorpedo(4);
        QCOMPARE(f.LinesFrom(first),
                 (QStringList{"[TOR]", "COURSE 4", "TORPEDO TRACK:", "     4,4", "     3,3",
                              "     2,2", "     1,1", "STAR AT 1,1 ABSORBED TORPEDO ENERGY."}));
        QCOMPARE(f.LoggedOnly(first),
                 (QStringList{"TORPEDO TRACK:", "     4,4", "     3,3", "     2,2", "     1,1"}));
        QCOMPARE(f.Host.Waits, waits);
        // The torpedo's track is wiped again: indices 1 to 3 are the sectors 2,2 to 4,4 it passed
        // through.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(game.SectorCodes[i][i], SectorContents::Empty);
        QVERIFY(game.SectorHolds(1, 1, " * "));
        QCOMPARE(game.Galaxy[3][3], 1);
    }

    // Free tracks run to the edge of the quadrant, every edge sector included.
    void TracksToTheEdge_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<double>("course");
        QTest::addColumn<QStringList>("track");
        // Course 1.5 moves one column right and half a row up per step. Rows 3.5, 3, 2.5 and 2 are
        // listed as 4, 3, 3 and 2, so halves round up; the next step would reach column 9 and ends
        // the track.
        QTest::newRow("fractional course")
            << 4 << 4 << 1.5 << QStringList{"     4,5", "     3,6", "     3,7", "     2,8"};
        QTest::newRow("down to the bottom row")
            << 6 << 3 << 7.0 << QStringList{"     7,3", "     8,3"};
    }
    void TracksToTheEdge() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(double, course);
        QFETCH(QStringList, track);
        TorpedoMission f(row, col);
        const qsizetype first = f.Lines.size();
        f.Game.FireTorpedo(course);
        QCOMPARE(f.LoggedOnly(first), QStringList{"TORPEDO TRACK:"} + track);
        QCOMPARE(f.LinesFrom(first).last(), QStringLiteral("TORPEDO MISSED"));
    }

    void DestroysAnEnemy() {
        TorpedoMission f(4, 4);
        RQuorvex& game = f.Game;
        // The wreck shares sector 4,6 with the living enemy and comes first in the array, so the
        // hit has to pass over entries without energy to reach entry 2.
        f.AddGressik(0, 4, 6, 0); // a wreck of an earlier fight
        // Takes back the hundred that placing the wreck added, since only living enemies belong in
        // the count.
        game.Galaxy[3][3] -= 100;
        f.AddGressik(2, 4, 6, 150);
        // With a second enemy left elsewhere, this kill does not end the mission.
        game.GressiksLeft = 2;
        const qsizetype first = f.Lines.size();
        game.FireTorpedo(1); // the enemy fire that follows finds nobody: no draws
        // The four lines skipped are the command, the course, the track heading and the free
        // sector 4,5.
        QCOMPARE(f.LinesFrom(first).mid(4), (QStringList{"     4,6", "*** GRESSIK DESTROYED ***"}));
        QCOMPARE(game.Gressiks[2].Energy, 0.0);
        // A destroyed enemy keeps its place in the array and its position; zero energy alone marks
        // it as gone.
        QCOMPARE(game.Gressiks[2].Col, 6.0);
        QVERIFY(game.SectorHolds(4, 6, "   "));
        // The sector's text is blank while its picture code still holds the last frame, so the two
        // must be checked separately.
        QCOMPARE(game.SectorCodes[3][5], SectorContents::LastExplosionFrame);
        // One wait for the free sector 4,5, then one for each explosion frame.
        QCOMPARE(f.Host.Waits.size(), 1 + SectorContents::ExplosionFrames);
        QCOMPARE(game.Galaxy[3][3], 0);
        QCOMPARE(game.GressiksLeft, 1);
        QCOMPARE(game.Step, Steps::AfterCommand);
        QCOMPARE(f.Host.Cues, (QList<int>{122, 126}));
    }

    void LastEnemyWins() {
        TorpedoMission f(4, 4);
        RQuorvex& game = f.Game;
        f.AddGressik(0, 4, 5, 200);
        f.AddGressik(1, 8, 8, 200);
        // The mission's own count decides the victory, even though a second enemy still stands at
        // 8,8.
        game.GressiksLeft = 1;
        game.FireTorpedo(1); // no enemy fire: it would need draws
        QCOMPARE(game.Step, Steps::MissionWon);
        // Still both enemies: the win ends the shot before the quadrant's count is reduced.
        QCOMPARE(game.Galaxy[3][3], 200);
    }

    void StarbaseWhileDocked() {
        TorpedoMission f(4, 4);
        RQuorvex& game = f.Game;
        game.InsertAtSector(4, 5, ">!<");
        game.Galaxy[3][3] = 10;
        game.Docked = 1;
        game.StarbasesLeft = 2;
        f.AddGressik(0, 8, 4, 200);
        game.Shields = 1000;
        // Consumed by the one enemy's answering fire, whose 100 units take the shields from 1000
        // to 900.
        f.AddDraws({0, 0.9});
        const qsizetype first = f.Lines.size();
        game.FireTorpedo(1);
        // The starbase shields went with the starbase: the enemy's fire gets through.
        QCOMPARE(f.LinesFrom(first).mid(3),
                 (QStringList{"     4,5", "*** STARBASE DESTROYED ***",
                              "HALCYRON COMMAND REVIEWING YOUR RECORD TO CONSIDER",
                              "   COURT MARTIAL!", "100.0 UNIT HIT ON ORVANTE FROM SECTOR 8,4",
                              "      (SHIELDS DOWN TO  900.0 UNITS.)"}));
        // The log carries no colours, so the row is looked up in the message window and its first
        // cell examined. The search matches the start of the row because rows are padded.
        const QStringList shown = f.ScreenRows(f.Host.Message);
        const auto destroyed = std::find_if(shown.begin(), shown.end(), [](const QString& row) {
            return row.startsWith("*** STARBASE DESTROYED ***");
        });
        // The iterator has to be valid before the row number is worked out from it.
        QVERIFY(destroyed != shown.end());
        QCOMPARE(f.Host.Message.At(int(destroyed - shown.begin()), 0).Colour, Colours::Red);
        QCOMPARE(game.Docked, 0);
        QCOMPARE(game.StarbasesLeft, 1);
        QVERIFY(game.SectorHolds(4, 5, "   "));
        // The starbase's 10 is gone and the enemy's 100 remains.
        QCOMPARE(game.Galaxy[3][3], 100);
        QCOMPARE(game.Step, Steps::AfterCommand);
    }

    void LastStarbaseRelievesTheCaptain() {
        TorpedoMission f(4, 4);
        RQuorvex& game = f.Game;
        game.InsertAtSector(4, 5, ">!<");
        game.Galaxy[3][3] = 10;
        f.AddGressik(0, 8, 4, 200);
        const qsizetype first = f.Lines.size();
        game.FireTorpedo(1); // no enemy fire: it would need draws
        QCOMPARE(f.LinesFrom(first).mid(5),
                 (QStringList{"THAT DOES IT, CAPTAIN!!  YOU ARE HEREBY RELIEVED OF COMMAND",
                              "   AND SENTENCED TO 99 STARDATES AT HARD LABOR ON CYGNUS 12!!"}));
        QCOMPARE(game.Step, Steps::MissionFailed);
        QCOMPARE(game.StarbasesLeft, 0);
        // Losing the command ends the shot early, so the starbase's 10 is still in the count,
        // unlike in the test above.
        QCOMPARE(game.Galaxy[3][3], 110);
    }
};

QTEST_GUILESS_MAIN(TorpedoesTest)
#include "TorpedoesTest.moc"
