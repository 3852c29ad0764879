// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"
#include "TextFormat.h"

#include <QTest>

namespace {

// The quiet mission with the crew reports shown off the log collected as they appear.
struct NavigationMission : QuietMission {
    NavigationMission() {
        Host.OnUnloggedLine = [this](const QString& line) { Unlogged.append(line); };
    }
    QStringList Unlogged;
};

// Draws that keep the random device event away.
const std::vector<double> NoEvent = {0.5};

} // namespace

class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    void CommandInput_data() {
        QTest::addColumn<QString>("course");
        QTest::addColumn<QString>("warp");
        QTest::addColumn<bool>("enginesDamaged");
        QTest::addColumn<double>("acceptedCourse");
        QTest::addColumn<double>("acceptedWarp");
        QTest::addColumn<QStringList>("refusal");
        const QStringList badCourse = {"", "  LT. OKIMA REPORT 'INCORRECT COURSE DATA, SIR!'"};
        const auto badWarp = [](const QString& typed) {
            return QStringList{"", "  CHIEF ENGINEER BRODDEN REPORTS 'THE ENGINES WON'T",
                               "         TAKE WARP " + typed + "!'"};
        };
        const QStringList damaged = {"", "WARP ENGINES ARE DAMAGED.  MAXIMUM SPEED = WARP 0.2"};
        QTest::newRow("course 9 is course 1") << "9"
                                              << "1" << false << 1.0 << 1.0 << QStringList();
        QTest::newRow("course 8.999, warp 8") << "8.999"
                                              << "8" << false << 8.999 << 8.0 << QStringList();
        QTest::newRow("course 0") << "0"
                                  << "1" << false << 0.0 << 0.0 << badCourse;
        QTest::newRow("course 9.01") << "9.01"
                                     << "1" << false << 0.0 << 0.0 << badCourse;
        QTest::newRow("course -1") << "-1"
                                   << "1" << false << 0.0 << 0.0 << badCourse;
        QTest::newRow("course letters") << "east"
                                        << "1" << false << 0.0 << 0.0 << badCourse;
        QTest::newRow("both bad: the course only") << "x"
                                                   << "x" << false << 0.0 << 0.0 << badCourse;
        QTest::newRow("warp 0") << "2"
                                << "0" << false << 0.0 << 0.0 << badWarp("0");
        QTest::newRow("warp -2") << "2"
                                 << "-2" << false << 0.0 << 0.0 << badWarp("-2");
        QTest::newRow("warp 8.01") << "2"
                                   << "8.01" << false << 0.0 << 0.0 << badWarp("8.01");
        QTest::newRow("warp letters, quoted as typed")
            << "2"
            << " Fast " << false << 0.0 << 0.0 << badWarp(" Fast ");
        QTest::newRow("warp empty") << "2"
                                    << "" << false << 0.0 << 0.0 << badWarp("");
        QTest::newRow("damaged engines, warp 0.2") << "2"
                                                   << "0.2" << true << 2.0 << 0.2 << QStringList();
        QTest::newRow("damaged engines, warp 0.21") << "2"
                                                    << "0.21" << true << 0.0 << 0.0 << damaged;
    }
    void CommandInput() {
        QFETCH(QString, course);
        QFETCH(QString, warp);
        QFETCH(bool, enginesDamaged);
        QFETCH(double, acceptedCourse);
        QFETCH(double, acceptedWarp);
        QFETCH(QStringList, refusal);
        NavigationMission f;
        RQuorvex& game = f.Game;
        if (enginesDamaged)
            game.DeviceDamage[Devices::WarpEngines] = -1;
        const qsizetype lines = f.Lines.size();
        const int step = game.Step;

        const std::optional<RNavigationOrder> order = game.NavigationCommandInput(course, warp);
        QCOMPARE(f.Unlogged, refusal);
        QCOMPARE(f.Lines.size(), lines);
        QCOMPARE(game.Step, step);
        if (refusal.isEmpty()) {
            QVERIFY(order);
            QCOMPARE(order->Course, acceptedCourse);
            QCOMPARE(order->Warp, acceptedWarp);
            QVERIFY(f.Host.Cues.isEmpty());
        } else {
            QVERIFY(!order);
            QCOMPARE(f.Host.Cues, QList<int>{130});
            QCOMPARE(f.Host.CrewPicture,
                     refusal[1].contains("OKIMA") ? Crew::HelmOfficer : Crew::ChiefEngineer);
        }
    }

    // Two sectors from 4,4 show the step of each course; fractions lie between whole courses.
    void CourseSteps_data() {
        QTest::addColumn<double>("course");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("1") << 1.0 << 4 << 6;
        QTest::newRow("2") << 2.0 << 2 << 6;
        QTest::newRow("3") << 3.0 << 2 << 4;
        QTest::newRow("4") << 4.0 << 2 << 2;
        QTest::newRow("5") << 5.0 << 4 << 2;
        QTest::newRow("6") << 6.0 << 6 << 2;
        QTest::newRow("7") << 7.0 << 6 << 4;
        QTest::newRow("8") << 8.0 << 6 << 6;
        QTest::newRow("1.5: (-0.5, +1)") << 1.5 << 3 << 6;
        QTest::newRow("8.5: (+0.5, +1)") << 8.5 << 5 << 6;
        QTest::newRow("4.25: (-0.75, -1)") << 4.25 << 3 << 2;
    }
    void CourseSteps() {
        QFETCH(double, course);
        QFETCH(int, row);
        QFETCH(int, col);
        NavigationMission f;
        RQuorvex& game = f.Game;
        f.AddDraws(NoEvent);
        game.Navigate(course, 0.25);
        QCOMPARE(game.SectorRow, row);
        QCOMPARE(game.SectorCol, col);
        QVERIFY(game.SectorHolds(row, col, "<*>"));
        QVERIFY(game.SectorHolds(4, 4, "   "));
        QCOMPARE(game.Step, Steps::Rescan);
        QCOMPARE(game.Stardate, 3000.2);
        QCOMPARE(game.Energy, 3000.0 - 12);
    }

    void LeaveQuadrant_data() {
        QTest::addColumn<int>("quadrantRow");
        QTest::addColumn<int>("quadrantCol");
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("startCol");
        QTest::addColumn<int>("distance");
        QTest::addColumn<double>("rowStep");
        QTest::addColumn<double>("colStep");
        QTest::addColumn<QList<int>>("arrival"); // quadrant row, col, sector row, col
        QTest::addColumn<double>("stardate");
        QTest::addColumn<int>("result");
        QTest::newRow("warp 1, course 1") << 3 << 3 << 4 << 5 << 8 << 0.0 << 1.0
                                          << QList<int>{3, 4, 4, 5} << 3000.0 << Steps::NewQuadrant;
        QTest::newRow("column 32 is sector 8 of quadrant column 3")
            << 3 << 2 << 4 << 8 << 8 << 0.0 << 1.0 << QList<int>{3, 3, 4, 8} << 3000.0
            << Steps::NewQuadrant;
        QTest::newRow("row 24 is sector 8 of quadrant row 2")
            << 3 << 5 << 1 << 6 << 1 << -1.0 << 0.0 << QList<int>{2, 5, 8, 6} << 3000.0
            << Steps::NewQuadrant;
        QTest::newRow("course 6 at warp 1.5")
            << 5 << 5 << 2 << 3 << 12 << 1.0 << -1.0 << QList<int>{6, 3, 6, 7} << 3000.0
            << Steps::NewQuadrant;
        QTest::newRow("arriving on the deadline")
            << 3 << 3 << 4 << 5 << 8 << 0.0 << 1.0 << QList<int>{3, 4, 4, 5} << 3029.0
            << Steps::NewQuadrant;
        QTest::newRow("arriving past the deadline: no energy charged")
            << 3 << 3 << 4 << 5 << 8 << 0.0 << 1.0 << QList<int>{3, 4, 4, 5} << 3029.5
            << Steps::MissionFailed;
    }
    void LeaveQuadrant() {
        QFETCH(int, quadrantRow);
        QFETCH(int, quadrantCol);
        QFETCH(int, startRow);
        QFETCH(int, startCol);
        QFETCH(int, distance);
        QFETCH(double, rowStep);
        QFETCH(double, colStep);
        QFETCH(QList<int>, arrival);
        QFETCH(double, stardate);
        QFETCH(int, result);
        NavigationMission f;
        RQuorvex& game = f.Game;
        game.Stardate = stardate;
        game.QuadrantRow = quadrantRow;
        game.QuadrantCol = quadrantCol;
        const qsizetype first = f.Lines.size();
        QCOMPARE(game.LeaveQuadrant(startRow, startCol, distance, rowStep, colStep, quadrantRow,
                                    quadrantCol, {startRow, startCol}),
                 result);
        QCOMPARE((QList<int>{game.QuadrantRow, game.QuadrantCol, game.SectorRow, game.SectorCol}),
                 arrival);
        QCOMPARE(game.Stardate, stardate + 1);
        QCOMPARE(game.Energy, result == Steps::NewQuadrant ? 3000.0 - distance - 10 : 3000.0);
        QVERIFY(f.LinesFrom(first).isEmpty());
    }

    void WarpIntoTheNextQuadrant() {
        NavigationMission f;
        RQuorvex& game = f.Game;
        f.AddDraws(NoEvent);
        game.Navigate(1, 1);
        QCOMPARE(game.Step, Steps::NewQuadrant);
        QCOMPARE((QList<int>{game.QuadrantRow, game.QuadrantCol, game.SectorRow, game.SectorCol}),
                 (QList<int>{4, 5, 4, 4}));
        QCOMPARE(game.Stardate, 3001.0);
        QCOMPARE(game.Energy, 3000.0 - 18);

        // The mission flow enters the new quadrant: its first draw is the repair time.
        f.AddDraws({0.2});
        f.AddDraws(Sectors({{2, 2}}));
        const qsizetype first = f.Lines.size();
        game.FinishCommand();
        QVERIFY(f.LinesFrom(first).contains("NOW ENTERING BETELGEUSE I QUADRANT ..."));
        QCOMPARE(game.Step, Steps::WaitingForCommand);
    }

    void MoveOutOfTimeEndsTheMission() {
        NavigationMission f;
        RQuorvex& game = f.Game;
        game.Stardate = 3029.5;
        f.AddDraws(NoEvent);
        game.Navigate(5, 1);
        QCOMPARE(game.Step, Steps::MissionFailed);
        const qsizetype first = f.Lines.size();
        game.FinishCommand();
        QCOMPARE(game.Step, Steps::MissionFailed);
        QVERIFY(f.Host.BetweenMissionButtonsShown);
        // The mission end, not the rest of the turn: no scan of the quadrant reached.
        QVERIFY(!f.LinesFrom(first).contains("LONG RANGE SENSOR SCAN FOR QUADRANT 4,3"));
    }

    void GalacticPerimeter() {
        NavigationMission f;
        RQuorvex& game = f.Game;
        game.QuadrantRow = 1;
        f.AddDraws(NoEvent);
        const qsizetype first = f.Lines.size();
        game.Navigate(3, 2);
        QCOMPARE(f.LinesFrom(first),
                 (QStringList{"[NAV]", "COURSE : 3.0000, WARP FACTOR : 2.0000", "",
                              "LT. NAVESH REPORTS MESSAGE FROM HALCYRON COMMAND:",
                              "  'PERMISSION TO ATTEMPT CROSSING OF GALACTIC PERIMETER",
                              "   IS HEREBY *DENIED*.  SHUT DOWN YOUR ENGINES.'", "",
                              "CHIEF ENGINEER BRODDEN REPORTS 'WARP ENGINES SHUT DOWN",
                              "       AT SECTOR 1,4 OF QUADRANT 1,4.'"}));
        QCOMPARE(f.Host.CrewPicture, Crew::CommunicationsOfficer);
        QCOMPARE((QList<int>{game.QuadrantRow, game.QuadrantCol, game.SectorRow, game.SectorCol}),
                 (QList<int>{1, 4, 1, 4}));
        QVERIFY(game.SectorHolds(1, 4, "<*>"));
        // Held in its own quadrant, the ship pays as for a move within it.
        QCOMPARE(game.Step, Steps::Rescan);
        QCOMPARE(game.Stardate, 3001.0);
        QCOMPARE(game.Energy, 3000.0 - 26);
    }

    // Held at the perimeter on a sector the steps never reached, and a star is there: the
    // ship stays on the last free sector it passed, the star stays where it is, and the
    // log names one sector where the ship stopped.
    void PerimeterSectorOccupied() {
        NavigationMission f;
        RQuorvex& game = f.Game;
        game.QuadrantRow = 1;
        f.ClearQuadrant(4, 4);
        game.InsertAtSector(1, 2, " * ");
        f.AddDraws(NoEvent);
        const qsizetype first = f.Lines.size();
        game.Navigate(3.25, 1);
        const QStringList lines = f.LinesFrom(first);
        QCOMPARE(lines.mid(lines.size() - 2),
                 (QStringList{"CHIEF ENGINEER BRODDEN REPORTS 'WARP ENGINES SHUT DOWN",
                              "       AT SECTOR 1,3 OF QUADRANT 1,4.'"}));
        QCOMPARE(game.SectorRow, 1);
        QCOMPARE(game.SectorCol, 3);
        QVERIFY(game.SectorHolds(1, 2, " * "));
        QVERIFY(game.SectorHolds(1, 3, "<*>"));
        QCOMPARE(QStringList(game.SectorMap.begin(), game.SectorMap.end()).join("").count("<*>"),
                 1);
        QCOMPARE(game.Step, Steps::Rescan);
    }

    void BadNavigation() {
        NavigationMission f;
        RQuorvex& game = f.Game;
        f.ClearQuadrant(5, 5);
        game.InsertAtSector(1, 1, " * ");
        f.AddDraws(NoEvent);
        const qsizetype first = f.Lines.size();
        game.Navigate(4, 1);
        QCOMPARE(f.LinesFrom(first).last(),
                 QStringLiteral("WARP ENGINES SHUT DOWN AT SECTOR 2,2 DUE TO BAD NAVIGATION"));
        QVERIFY(game.SectorHolds(2, 2, "<*>"));
        QVERIFY(game.SectorHolds(1, 1, " * "));
        QVERIFY(game.SectorHolds(5, 5, "   "));
        // Energy and time are charged for the whole move.
        QCOMPARE(game.Energy, 3000.0 - 18);
        QCOMPARE(game.Stardate, 3001.0);
    }

    void CostsOfAMove_data() {
        QTest::addColumn<double>("warp");
        QTest::addColumn<double>("energy");
        QTest::addColumn<double>("shields");
        QTest::addColumn<double>("stardate");
        QTest::addColumn<double>("energyAfter");
        QTest::addColumn<double>("shieldsAfter");
        QTest::addColumn<double>("stardateAfter");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("col");
        QTest::newRow("warp 0.05: no distance, no time")
            << 0.05 << 3000.0 << 100.0 << 3000.0 << 2990.0 << 100.0 << 3000.0 << 3 << 8;
        QTest::newRow("warp 0.375: three sectors, 0.3 stardates")
            << 0.375 << 3000.0 << 100.0 << 3000.0 << 2987.0 << 100.0 << 3000.3 << 3 << 5;
        QTest::newRow("energy equal to the distance: the shields pay 10")
            << 0.375 << 3.0 << 100.0 << 3000.0 << 0.0 << 90.0 << 3000.3 << 3 << 5;
        QTest::newRow("energy and shields short of the cost: the shields run dry at 0")
            << 0.375 << 3.0 << 4.0 << 3000.0 << 0.0 << 0.0 << 3000.3 << 3 << 5;
        QTest::newRow("arriving on the deadline")
            << 0.5 << 3000.0 << 100.0 << 3029.5 << 2986.0 << 100.0 << 3030.0 << 3 << 4;
        QTest::newRow("arriving past the deadline")
            << 0.5 << 3000.0 << 100.0 << 3029.625 << 2986.0 << 100.0 << 3030.125 << -3 << 4;
    }
    void CostsOfAMove() {
        QFETCH(double, warp);
        QFETCH(double, energy);
        QFETCH(double, shields);
        QFETCH(double, stardate);
        QFETCH(double, energyAfter);
        QFETCH(double, shieldsAfter);
        QFETCH(double, stardateAfter);
        QFETCH(int, step);
        QFETCH(int, col);
        NavigationMission f;
        RQuorvex& game = f.Game;
        game.Energy = energy;
        game.Shields = shields;
        game.Stardate = stardate;
        f.ClearQuadrant(4, 8);
        f.AddDraws(NoEvent);
        const qsizetype first = f.Lines.size();
        game.Navigate(5, warp);
        QCOMPARE(game.Energy, energyAfter);
        QCOMPARE(game.Shields, shieldsAfter);
        QCOMPARE(game.Stardate, stardateAfter);
        QCOMPARE(game.Step, step);
        QCOMPARE(game.SectorCol, col);
        QVERIFY(game.SectorHolds(4, col, "<*>"));
        QCOMPARE(
            f.LinesFrom(first).contains("SHIELD CONTROL SUPPLIED ENERGY TO COMPLETE THE MANEUVER."),
            shieldsAfter < shields);
    }

    void InsufficientEnergy_data() {
        QTest::addColumn<double>("shields");
        QTest::addColumn<bool>("shieldControlDamaged");
        QTest::addColumn<bool>("acknowledged");
        QTest::newRow("plenty in the shields") << 100.0 << false << true;
        QTest::newRow("exactly the missing 3 units") << 3.0 << false << true;
        QTest::newRow("too little in the shields") << 2.9 << false << false;
        QTest::newRow("shield control damaged") << 100.0 << true << false;
    }
    void InsufficientEnergy() {
        QFETCH(double, shields);
        QFETCH(bool, shieldControlDamaged);
        QFETCH(bool, acknowledged);
        NavigationMission f;
        RQuorvex& game = f.Game;
        game.Energy = 5;
        game.Shields = shields;
        if (shieldControlDamaged)
            game.DeviceDamage[Devices::ShieldControl] = -1;
        const qsizetype first = f.Lines.size();
        // No draws: nothing moves, fires or breaks.
        game.Navigate(2.5, 1);

        QStringList lines = {"[NAV]", "COURSE : 2.5000, WARP FACTOR : 1.0000", "",
                             "ENGINEERING REPORTS 'INSUFFICIENT ENERGY AVAILABLE",
                             "   FOR MANEUVERING AT WARP 1!'"};
        if (acknowledged)
            lines << "" << Fmt("DEFLECTOR CONTROL ROOM ACKNOWLEGES %6.1f UNITS", shields)
                  << "   OF ENERGY PRESENTLY DEPLOYED TO SHIELDS.";
        QCOMPARE(f.LinesFrom(first), lines);
        QCOMPARE(f.Host.CrewPicture, Crew::ChiefEngineer);
        QCOMPARE(game.Step, Steps::AfterCommand);
        QCOMPARE(game.Energy, 5.0);
        QCOMPARE(game.Shields, shields);
        QCOMPARE(game.Stardate, 3000.0);
        QVERIFY(game.SectorHolds(4, 4, "<*>"));
    }

    void InsufficientEnergyQuotesTheWarpShortest() {
        NavigationMission f;
        f.Game.Energy = 5;
        f.Game.Navigate(1, 2.25);
        QVERIFY(f.Lines.contains("   FOR MANEUVERING AT WARP 2.25!'"));
    }

    void EnemiesMoveAndFireBeforeTheShip() {
        NavigationMission f;
        RQuorvex& game = f.Game;
        f.AddGressik(1, 4, 5, 200);
        game.Shields = 1000;
        // The enemy moves to 7,7 (4,4 is the ship's), fires with u = 0 from distance
        // sqrt(18), breaks nothing, and the ship then moves one sector right.
        f.AddDraws(Sectors({{4, 4}, {7, 7}}));
        f.AddDraws({0, 0.9, 0.5});
        const qsizetype first = f.Lines.size();
        game.Navigate(1, 0.125);
        QVERIFY(game.SectorHolds(4, 5, "<*>"));
        QVERIFY(game.SectorHolds(7, 7, "+++"));
        QCOMPARE(game.Gressiks[1].Row, 7.0);
        QCOMPARE(game.Gressiks[1].Col, 7.0);
        QCOMPARE(f.LinesFrom(first).mid(2, 2),
                 (QStringList{" 94.3 UNIT HIT ON ORVANTE FROM SECTOR 7,7",
                              "      (SHIELDS DOWN TO  905.7 UNITS.)"}));
    }

    void DestroyedBeforeMoving() {
        NavigationMission f;
        RQuorvex& game = f.Game;
        f.AddGressik(0, 4, 6, 200);
        f.AddDraws(Sectors({{4, 5}}));
        f.AddDraws({0.5});
        game.Navigate(1, 1);
        QCOMPARE(game.Step, Steps::ShipDestroyed);
        QVERIFY(game.SectorHolds(4, 4, "<*>"));
        QCOMPARE(game.Energy, 3000.0);
        QCOMPARE(game.Stardate, 3000.0);
    }

    void RepairsInFlight_data() {
        QTest::addColumn<double>("warp");
        QTest::addColumn<QList<double>>("after"); // of the devices below
        QTest::addColumn<QStringList>("reports");
        QTest::newRow("warp 0.375")
            << 0.375 << QList<double>{0.275, -0.125, 0.0, -1.625}
            << QStringList{"DAMAGE CONTROL REPORT:", "L.R. SENSORS REPAIR COMPLETED",
                           "DAMAGE CNTRL REPAIR COMPLETED"};
        QTest::newRow("warp 0.05")
            << 0.05 << QList<double>{-0.05, -0.45, -0.325, -1.95} << QStringList();
        QTest::newRow("warp 2 mends one unit")
            << 2.0 << QList<double>{0.9, 0.5, 0.625, -1.0}
            << QStringList{"DAMAGE CONTROL REPORT:", "L.R. SENSORS REPAIR COMPLETED",
                           "PHASER CNTRL REPAIR COMPLETED", "DAMAGE CNTRL REPAIR COMPLETED"};
    }
    void RepairsInFlight() {
        QFETCH(double, warp);
        QFETCH(QList<double>, after);
        QFETCH(QStringList, reports);
        NavigationMission f;
        RQuorvex& game = f.Game;
        f.Host.LongRange.Deactivate();
        game.DeviceDamage[Devices::LongRangeSensors] = -0.1;
        game.DeviceDamage[Devices::PhaserControl] = -0.5;
        game.DeviceDamage[Devices::DamageControl] = -0.375;
        game.DeviceDamage[Devices::ShieldControl] = -2;
        f.AddDraws(NoEvent);
        const qsizetype first = f.Lines.size();
        game.Navigate(7, warp);

        const int devices[] = {Devices::LongRangeSensors, Devices::PhaserControl,
                               Devices::DamageControl, Devices::ShieldControl};
        for (int i = 0; i < 4; ++i)
            QVERIFY(qFuzzyCompare(1 + game.DeviceDamage[devices[i]], 1 + after[i]));
        QStringList lines = f.LinesFrom(first);
        lines.removeIf([](const QString& line) {
            return !line.contains("REPAIR") && !line.startsWith("DAMAGE CONTROL");
        });
        QCOMPARE(lines, reports);
        QCOMPARE(f.Host.Cues.count(129), reports.isEmpty() ? 0 : 1);
        // The long-range scan runs again at once when its sensors are mended.
        QCOMPARE(f.Host.LongRange.Active, !reports.isEmpty());
        QCOMPARE(f.LinesFrom(first).contains("LONG RANGE SENSOR SCAN FOR QUADRANT 4,4"),
                 !reports.isEmpty());
    }

    void RandomDeviceEvent_data() {
        QTest::addColumn<std::vector<double>>("draws");
        QTest::addColumn<int>("device");
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<int>("cue");
        QTest::addColumn<bool>("longRangeActive");
        QTest::newRow("no event above 0.2") << std::vector<double>{0.2001} << Devices::PhotonTubes
                                            << 0.0 << 0.0 << QStringList() << 0 << true;
        QTest::newRow("0.2: a hit")
            << std::vector<double>{0.2, DrawFor(5), 0.5, 0.5} << Devices::PhotonTubes << 0.0 << -3.5
            << QStringList{"DAMAGE CONTROL REPORT:", "PHOTON TUBES DAMAGED"} << 125 << true;
        QTest::newRow("0.6: an improvement")
            << std::vector<double>{0.1, DrawFor(5), 0.6, 0.5} << Devices::PhotonTubes << -1.0 << 1.5
            << QStringList{"DAMAGE CONTROL REPORT:", "PHOTON TUBES STATE OF REPAIR IMPROVED"} << 129
            << true;
        QTest::newRow("long-range sensors hit")
            << std::vector<double>{0, DrawFor(3), 0.59, 0} << Devices::LongRangeSensors << 0.0
            << -1.0 << QStringList{"DAMAGE CONTROL REPORT:", "L.R. SENSORS DAMAGED"} << 125
            << false;
        QTest::newRow("long-range sensors hit, still working")
            << std::vector<double>{0, DrawFor(3), 0, 0} << Devices::LongRangeSensors << 2.0 << 1.0
            << QStringList{"DAMAGE CONTROL REPORT:", "L.R. SENSORS DAMAGED"} << 125 << true;
        QTest::newRow("long-range sensors mended")
            << std::vector<double>{0, DrawFor(3), 0.9, 0} << Devices::LongRangeSensors << -1.0
            << 0.0 << QStringList{"DAMAGE CONTROL REPORT:", "L.R. SENSORS STATE OF REPAIR IMPROVED"}
            << 129 << true;
    }
    void RandomDeviceEvent() {
        QFETCH(std::vector<double>, draws);
        QFETCH(int, device);
        QFETCH(double, before);
        QFETCH(double, after);
        QFETCH(QStringList, reports);
        QFETCH(int, cue);
        QFETCH(bool, longRangeActive);
        NavigationMission f;
        RQuorvex& game = f.Game;
        game.DeviceDamage[device] = before;
        if (device == Devices::LongRangeSensors && before < 0)
            f.Host.LongRange.Deactivate();
        f.AddDraws(draws);
        const qsizetype first = f.Lines.size();
        // Warp 0.05 mends nothing that a whole unit of damage would notice.
        game.Navigate(1, 0.05);
        QCOMPARE(game.DeviceDamage[device], after + (before < 0 ? 0.05 : 0));
        QCOMPARE(f.LinesFrom(first).mid(2, reports.size()), reports);
        QCOMPARE(f.LinesFrom(first).size(),
                 2 + reports.size() + (cue == 129 && device == Devices::LongRangeSensors ? 8 : 0));
        QCOMPARE(f.Host.Cues, cue ? QList<int>{cue} : QList<int>());
        QCOMPARE(f.Host.LongRange.Active, longRangeActive);
    }
};

QTEST_GUILESS_MAIN(NavigationTest)
#include "NavigationTest.moc"
