// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <QTest>

namespace {

using Waits = QList<std::pair<int, int>>;

// The quiet mission with one enemy at distance 1 that fires first without breaking anything
// (u = 0 hits with 400, v = 0.9 spares the devices), and one more enemy elsewhere in the galaxy.
struct PhaserMission : QuietMission {
    // The slot 0 enemy stands one sector right of the ship. These two draws are used up by its
    // shot, so draws a test adds later go to the phasers. 1000 shields less the 400 hit leave the
    // 600 that OneEnemy expects in the log.
    PhaserMission() {
        AddGressik(0, 4, 5, 200);
        // With two left, destroying the enemy here leaves one, so the step ends as AfterCommand
        // and not as MissionWon.
        Game.GressiksLeft = 2;
        Game.Shields = 1000;
        AddDraws({0, 0.9});
    }
};

} // namespace

// Checks the phaser command from typed text to the end of the shot. The order of a shot matters in
// most tests: energy is paid, the enemies fire, and then each enemy in turn takes its share of the
// units. Random numbers come from a queue in that same order, so a test must queue the enemies'
// draws before those for the phaser hits. Qt Test runs a test once for each row that the matching
// _data slot adds.
class PhasersTest : public QObject {
    Q_OBJECT

private slots:
    void CommandInput_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("units"); // 0 when ignored
        QTest::newRow("some") << "500" << 500.0;
        // The limit is inclusive: all 3000 units may be fired, and half a unit more is refused.
        QTest::newRow("all the energy") << "3000" << 3000.0;
        QTest::newRow("more than the energy") << "3000.5" << 0.0;
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("negative") << "-5" << 0.0;
        QTest::newRow("letters") << "lots" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }
    void CommandInput() {
        QFETCH(QString, typed);
        QFETCH(double, units);
        QuietMission f;
        const qsizetype lines = f.Lines.size();
        const std::optional<double> accepted = f.Game.PhaserCommandInput(typed);
        // A refused input gives an empty optional, which value_or turns into the 0 of the table.
        QCOMPARE(accepted.value_or(0), units);
        // Accepted or not, reading the number neither logs a line nor plays a cue; the log entry
        // comes later, from FirePhasers.
        QCOMPARE(f.Lines.size(), lines);
        QVERIFY(f.Host.Cues.isEmpty());
    }

    void PanelOpensOnlyWithEnemies() {
        QuietMission f;
        QStringList unlogged;
        // Lines shown without being logged arrive through this callback, so the refusal can be
        // checked apart from the log, which must not grow.
        f.Host.OnUnloggedLine = [&unlogged](const QString& line) { unlogged.append(line); };
        const qsizetype lines = f.Lines.size();
        QVERIFY(!f.Game.PhaserPanelOpens());
        QCOMPARE(unlogged, (QStringList{"", "SCIENCE OFFICER TALMIR REPORTS 'SENSORS SHOW",
                                        "  NO ENEMY SHIPS IN THIS QUADRANT.'"}));
        QCOMPARE(f.Host.CrewPicture, Crew::ScienceOfficer);
        QCOMPARE(f.Lines.size(), lines);

        // The enemy sits in slot 2 with slots 0 and 1 unused, so a check of the first slot alone
        // would fail here.
        f.AddGressik(2, 8, 8, 200);
        unlogged.clear();
        QVERIFY(f.Game.PhaserPanelOpens());
        QVERIFY(unlogged.isEmpty());
    }

    // At distance 1 the hit is units x (2 + u); 15% of the enemy's 200 is 30.
    void OneEnemy_data() {
        QTest::addColumn<double>("units");
        QTest::addColumn<bool>("computerDamaged");
        QTest::addColumn<std::vector<double>>("draws");
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<double>("energyLeft");
        QTest::newRow("100 units destroy it")
            << 100.0 << false << std::vector<double>{0}
            << QStringList{"200.0 UNIT HIT ON GRESSIK AT SECTOR 4,5", " *** GRESSIK DESTROYED ***"}
            << 0.0;
        // 10 x 2.999 is 29.99, just under the 30 needed, so even the best draw does nothing.
        QTest::newRow("10 units, best draw: no damage")
            << 10.0 << false << std::vector<double>{0.999}
            << QStringList{"SENSORS SHOW NO DAMAGE TO ENEMY AT 4,5"} << 200.0;
        // 12 x 2.5 is exactly 30, and the limit itself still counts as no damage.
        QTest::newRow("a hit of exactly 15%: no damage")
            << 12.0 << false << std::vector<double>{0.5}
            << QStringList{"SENSORS SHOW NO DAMAGE TO ENEMY AT 4,5"} << 200.0;
        QTest::newRow("20 units hurt it") << 20.0 << false << std::vector<double>{0.5}
                                          << QStringList{" 50.0 UNIT HIT ON GRESSIK AT SECTOR 4,5",
                                                         "   (SENSORS SHOW 150.0 UNITS REMAINING)"}
                                          << 150.0;
        // The first draw scales the shot and the second is u: 100 x 0.25 is 25 units, and 25 x 2
        // is a hit of 50.
        QTest::newRow("computer damaged: a random part of the shot")
            << 100.0 << true << std::vector<double>{0.25, 0}
            << QStringList{" 50.0 UNIT HIT ON GRESSIK AT SECTOR 4,5",
                           "   (SENSORS SHOW 150.0 UNITS REMAINING)"}
            << 150.0;
    }
    void OneEnemy() {
        QFETCH(double, units);
        QFETCH(bool, computerDamaged);
        QFETCH(std::vector<double>, draws);
        QFETCH(QStringList, reports);
        QFETCH(double, energyLeft);
        PhaserMission f;
        RQuorvex& game = f.Game;
        // A negative value marks a device as damaged.
        if (computerDamaged)
            game.DeviceDamage[Devices::Computer] = -1;
        f.AddDraws(draws);
        const qsizetype first = f.Lines.size();
        game.FirePhasers(units);

        // The enemy's shot is logged before the phaser reports, as it fires first.
        QStringList expected = {"[PHA]", "NUMBER OF UNITS TO FIRE: " + QString::number(units),
                                "400.0 UNIT HIT ON ORVANTE FROM SECTOR 4,5",
                                "      (SHIELDS DOWN TO  600.0 UNITS.)"};
        QCOMPARE(f.LinesFrom(first), expected + reports);
        // The full number of units is paid for, even when a damaged computer lets only part of
        // them through.
        QCOMPARE(game.Energy, 3000 - units);
        QCOMPARE(game.Gressiks[0].Energy, energyLeft);
        QCOMPARE(game.Step, Steps::AfterCommand);
        const bool destroyed = energyLeft <= 0;
        // A destroyed enemy must vanish from the sector map, from the hundreds digit of the
        // quadrant's code (103 becomes 3) and from the mission's count; a surviving one changes
        // none of them.
        QCOMPARE(game.SectorHolds(4, 5, "+++"), !destroyed);
        QCOMPARE(game.Galaxy[3][3], destroyed ? 3 : 103);
        QCOMPARE(game.GressiksLeft, destroyed ? 1 : 2);
        QCOMPARE(f.Host.Cues, destroyed ? (QList<int>{128, 126}) : QList<int>{128});
    }

    void SharesAreFixedBeforeFiring() {
        PhaserMission f;
        RQuorvex& game = f.Game;
        // Slot 0 is weak and falls first; slot 2 still gets only half the shot.
        game.Gressiks[0].Energy = 50;
        f.AddGressik(2, 3, 4, 200);
        game.GressiksLeft = 3;
        // The first pair is for the shot of slot 2, and the last two draws are for the phaser hits
        // on slots 0 and 2.
        f.AddDraws({0, 0.9, 0, 0});
        const qsizetype first = f.Lines.size();
        game.FirePhasers(100);
        // Skips two command lines and two lines for each enemy's shot. Each share is 50 units, a
        // hit of 100. Had the share been worked out again after slot 0 fell, slot 2 would have
        // taken 200 and been destroyed.
        QCOMPARE(
            f.LinesFrom(first).mid(6),
            (QStringList{"100.0 UNIT HIT ON GRESSIK AT SECTOR 4,5", " *** GRESSIK DESTROYED ***",
                         "100.0 UNIT HIT ON GRESSIK AT SECTOR 3,4",
                         "   (SENSORS SHOW 100.0 UNITS REMAINING)"}));
        QCOMPARE(game.Galaxy[3][3], 103);
        QCOMPARE(game.Step, Steps::AfterCommand);
    }

    void LastEnemyWinsAtOnce() {
        PhaserMission f;
        RQuorvex& game = f.Game;
        f.AddGressik(1, 3, 4, 200);
        // Two enemies are present but the mission counts only one, so the first kill wins and must
        // stop the firing loop.
        game.GressiksLeft = 1;
        f.AddDraws({0, 0.9, 0}); // no draw for the second slot
        const qsizetype first = f.Lines.size();
        game.FirePhasers(200);
        QCOMPARE(game.Step, Steps::MissionWon);
        QCOMPARE(f.LinesFrom(first).last(), QStringLiteral(" *** GRESSIK DESTROYED ***"));
        // Slot 1 is never hit, although its share of 100 units would have destroyed it.
        QCOMPARE(game.Gressiks[1].Energy, 200.0);
        QCOMPARE(game.Galaxy[3][3], 103);
    }

    void ShipDestroyedFirst() {
        QuietMission f;
        RQuorvex& game = f.Game;
        f.AddGressik(0, 4, 5, 200);
        // Without shields the hit of 400 ends the mission, so no second draw for the devices is
        // queued.
        f.AddDraws({0});
        const qsizetype first = f.Lines.size();
        game.FirePhasers(500);
        QCOMPARE(game.Step, Steps::ShipDestroyed);
        // The 500 units are already paid when the enemy fires, though the phasers never hit
        // anything.
        QCOMPARE(game.Energy, 2500.0);
        QCOMPARE(f.LinesFrom(first).last(),
                 QStringLiteral("400.0 UNIT HIT ON ORVANTE FROM SECTOR 4,5"));
        QCOMPARE(game.Gressiks[0].Energy, 200.0);
    }

    void Explosion_data() {
        QTest::addColumn<bool>("sensorsWork");
        QTest::addColumn<Waits>("waits");
        QTest::addColumn<int>("code");
        // Each pair holds a wait and the number of repaints done when it began. The shot's own
        // wait comes before any repaint.
        Waits frames = {{AnimationWaits::PhaserShot, 0}};
        // Counting starts at 1 because a frame is painted before its wait; painting afterwards
        // would give 0 first.
        for (int repaints = 1; repaints <= SectorContents::ExplosionFrames; ++repaints)
            frames.append({AnimationWaits::ExplosionFrame, repaints});
        QTest::newRow("sensors work: nine frames, each painted before its wait")
            << true << frames << SectorContents::LastExplosionFrame;
        QTest::newRow("sensors damaged: no animation")
            << false << Waits{{AnimationWaits::PhaserShot, 0}} << SectorContents::Empty;
    }
    void Explosion() {
        QFETCH(bool, sensorsWork);
        QFETCH(Waits, waits);
        QFETCH(int, code);
        PhaserMission f;
        RQuorvex& game = f.Game;
        if (!sensorsWork)
            game.DeviceDamage[Devices::ShortRangeSensors] = -1;
        f.AddDraws({0});
        game.FirePhasers(100);
        QCOMPARE(f.Host.Waits, waits);
        QCOMPARE(f.Host.SectorViewRepaints, sensorsWork ? 9 : 0);
        // With working sensors the last explosion frame stays in the view, while the sector map
        // below is already blank.
        QCOMPARE(game.SectorCodes[3][4], code);
        QVERIFY(game.SectorHolds(4, 5, "   "));
    }
};

// A core application without a GUI is enough here.
QTEST_GUILESS_MAIN(PhasersTest)
#include "PhasersTest.moc"
