// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <QTest>

// Lets the enemies of a quadrant fire at the ship and checks the hits, the shields left and the
// devices broken. Chance comes from draws queued beforehand and used in order, so a test fixes
// each outcome, and a draw too many throws. A firing enemy takes one draw for the strength of its
// hit, then, if the hit is strong enough, one for whether it may break something, and two more for
// how badly and which device. The step tells afterwards whether the ship survived.
class EnemyFireTest : public QObject {
    Q_OBJECT

private slots:
    void NoEnemiesNoFire() {
        QuietMission f;
        const qsizetype first = f.Lines.size();
        // The quadrant's code counts the enemies: a slot left live does not fire on its own.
        f.Game.Gressiks[0] = {4, 5, 200};
        // Docked as well, so the empty log shows that the count of enemies is looked at first:
        // otherwise the line about the starbase's shields would appear.
        f.Game.Docked = 1;
        f.Game.GressiksFire(); // no draws: it would throw if it fired
        QVERIFY(f.LinesFrom(first).isEmpty());
        QCOMPARE(f.Game.Shields, 0.0);
    }

    void DockedShipIsProtected() {
        QuietMission f;
        f.AddGressik(0, 4, 5, 200);
        f.Game.Docked = 1;
        const qsizetype first = f.Lines.size();
        f.Game.GressiksFire();
        QCOMPARE(f.LinesFrom(first), QStringList{"STAR BASE SHIELDS PROTECT THE ORVANTE"});
        QCOMPARE(f.Game.Shields, 0.0);
        QCOMPARE(f.Game.Step, Steps::WaitingForCommand);
    }

    void LiveEnemiesFireInSlotOrder() {
        QuietMission f;
        RQuorvex& game = f.Game;
        f.AddGressik(0, 4, 6, 200);
        game.Gressiks[0].Energy = -3; // destroyed earlier
        f.AddGressik(1, 6, 4, 200);
        f.AddGressik(2, 4, 6, 100);
        // The hundreds of the quadrant's code count its enemies, so the destroyed one is taken
        // off. Indexes start at 0, which makes [3][3] quadrant 4,4.
        game.Galaxy[3][3] -= 100;
        game.Shields = 1000;
        // Two draws for each live enemy, none for the destroyed one. A hit is energy / distance x
        // (2 + u): 200 / 2 x 2.5 = 250, then 100 / 2 x 2.2 = 110. Both second draws, 0.7, are too
        // high to break anything.
        f.AddDraws({0.5, 0.7, 0.2, 0.7});
        const qsizetype first = f.Lines.size();
        game.GressiksFire();
        QCOMPARE(f.LinesFrom(first), (QStringList{"250.0 UNIT HIT ON ORVANTE FROM SECTOR 6,4",
                                                  "      (SHIELDS DOWN TO  750.0 UNITS.)",
                                                  "110.0 UNIT HIT ON ORVANTE FROM SECTOR 4,6",
                                                  "      (SHIELDS DOWN TO  640.0 UNITS.)"}));
        QCOMPARE(game.Step, Steps::WaitingForCommand);
    }

    // An enemy at distance 1 with u = 0 hits with twice its energy.
    void DeviceDamage_data() {
        QTest::addColumn<double>("energy");
        QTest::addColumn<double>("shields");
        QTest::addColumn<std::vector<double>>("draws");
        QTest::addColumn<double>("damage"); // of the phaser control, 0 when nothing breaks
        // Under 20 units a hit cannot break a device, so there is no second draw to queue.
        QTest::newRow("hit 19.9") << 9.95 << 500.0 << std::vector<double>{0} << 0.0;
        // 0.6 is the highest v that still breaks something. The shields keep 500 - 20 = 480, and
        // the damage is half the third draw plus hit over shields left: 0.25 + 20 / 480.
        QTest::newRow("hit 20, v 0.6")
            << 10.0 << 500.0 << std::vector<double>{0, 0.6, 0.5, DrawFor(4)} << 0.25 + 20.0 / 480;
        QTest::newRow("hit 20, v 0.61") << 10.0 << 500.0 << std::vector<double>{0, 0.61} << 0.0;
        // 20 / 1000 is exactly 0.02, and the ratio must be above that. v is drawn, but nothing
        // follows it.
        QTest::newRow("1000 units left: ratio 0.02")
            << 10.0 << 1020.0 << std::vector<double>{0, 0.1} << 0.0;
        // One unit less tips it: 20 / 999 is just above 0.02. With a third draw of 0 the ratio is
        // all the damage.
        QTest::newRow("999 units left")
            << 10.0 << 1019.0 << std::vector<double>{0, 0.1, 0, DrawFor(4)} << 20.0 / 999;
        // Emptied to the last bit: counted as one unit left, so the damage stays finite.
        QTest::newRow("shields exactly 0")
            << 10.0 << 20.0 << std::vector<double>{0, 0.1, 0, DrawFor(4)} << 20.0;
    }
    void DeviceDamage() {
        QFETCH(double, energy);
        QFETCH(double, shields);
        QFETCH(std::vector<double>, draws);
        QFETCH(double, damage);
        QuietMission f;
        RQuorvex& game = f.Game;
        f.AddGressik(0, 4, 5, energy);
        game.Shields = shields;
        f.AddDraws(draws);
        const qsizetype first = f.Lines.size();
        game.GressiksFire();
        QCOMPARE(game.Step, Steps::WaitingForCommand);
        QCOMPARE(game.Shields, shields - 2 * energy);
        // Damage is stored as a negative value, hence the minus. The 1 on both sides is needed
        // because qFuzzyCompare compares relative to size and does not work against 0.
        QVERIFY(qFuzzyCompare(1 - game.DeviceDamage[Devices::PhaserControl], 1 + damage));
        const QStringList lines = f.LinesFrom(first);
        // The hit and the shields left take a line each, and a broken device adds a third.
        QCOMPARE(lines.size(), damage > 0 ? 3 : 2);
        if (damage > 0) {
            QCOMPARE(lines[2],
                     QStringLiteral("DAMAGE CTRL REPORTS 'PHASER CNTRL DAMAGED BY THE HIT!'"));
            QCOMPARE(f.Host.Cues, QList<int>{125});
        }
    }

    void DestructionStopsTheFiring() {
        QuietMission f;
        RQuorvex& game = f.Game;
        f.AddGressik(0, 4, 5, 200);
        f.AddGressik(1, 4, 6, 200);
        game.Shields = 100;
        // Only the strength is drawn: 100 - 400 leaves the shields below 0, which ends everything
        // before the draw for damage.
        f.AddDraws({0});
        const qsizetype first = f.Lines.size();
        game.GressiksFire(); // the second enemy would need a draw of its own
        QCOMPARE(f.LinesFrom(first), QStringList{"400.0 UNIT HIT ON ORVANTE FROM SECTOR 4,5"});
        QCOMPARE(game.Step, Steps::ShipDestroyed);
        QCOMPARE(game.Shields, -300.0);
    }

    void LongRangeSensorsHit_data() {
        QTest::addColumn<double>("before");
        QTest::addColumn<bool>("active");
        QTest::newRow("intact, damaged now") << 0.0 << false;
        QTest::newRow("already damaged, deeper now") << -1.0 << false;
        // The hit takes off 20 / 480, about 0.04, so 5 stays well above 0 and the screen stays on,
        // while 0 falls below it.
        QTest::newRow("well above 0, still working") << 5.0 << true;
    }
    void LongRangeSensorsHit() {
        QFETCH(double, before);
        QFETCH(bool, active);
        QuietMission f;
        RQuorvex& game = f.Game;
        f.AddGressik(0, 4, 5, 10);
        game.Shields = 500;
        game.DeviceDamage[Devices::LongRangeSensors] = before;
        // Holds for the damaged row too: setting the value does not touch the screen, so only the
        // hit can switch it off.
        QVERIFY(f.Host.LongRange.Active);
        f.AddDraws({0, 0.1, 0, DrawFor(3)});
        game.GressiksFire();
        QVERIFY(game.DeviceDamage[Devices::LongRangeSensors] < before);
        QCOMPARE(f.Host.LongRange.Active, active);
    }
};

QTEST_GUILESS_MAIN(EnemyFireTest)
#include "EnemyFireTest.moc"
