// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays a few hundred whole missions with random commands and random typed texts, good
// and bad, and checks after every command that nothing was lost or invented.
#include "GameFixture.h"
#include "RandomPlayer.h"

#include <QTest>

#include <map>

namespace {

// Plays seeded missions to their end and holds the game to its own books at each step. The loop
// lets the random player act, checks stardate, torpedoes and shields, and, while Step is not
// negative, compares the galaxy's codes with the running totals, the sector map and the enemy
// slots. Counting a symbol asks the map about the sectors one by one, rows and columns running
// from 1 to 8.
int Count(const RQuorvex& game, const QString& symbol) {
    int count = 0;
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col)
            count += game.SectorHolds(row, col, symbol) ? 1 : 0;
    return count;
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

    // The galaxy, the quadrant's map and the enemy slots agree with each other.
    void CheckNothingLostOrInvented(const RQuorvex& game) {
        int gressiks = 0;
        int starbases = 0;
        for (const auto& row : game.Galaxy)
            for (int code : row) {
                // A quadrant's code packs three counts: 215 gives 215 / 100 = 2 gressiks, 215 / 10
                // % 10 = 1 starbase and 215 % 10 = 5 for the " * " symbol.
                gressiks += code / 100;
                starbases += code / 10 % 10;
            }
        QCOMPARE(gressiks, game.GressiksLeft);
        QCOMPARE(starbases, game.StarbasesLeft);

        const int code = game.Galaxy[game.QuadrantRow - 1][game.QuadrantCol - 1];
        QCOMPARE(Count(game, QStringLiteral("<*>")), 1);
        QVERIFY(game.SectorHolds(game.SectorRow, game.SectorCol, QStringLiteral("<*>")));
        QCOMPARE(Count(game, QStringLiteral("+++")), code / 100);
        QCOMPARE(Count(game, QStringLiteral(">!<")), code / 10 % 10);
        QCOMPARE(Count(game, QStringLiteral(" * ")), code % 10);
        int live = 0;
        // A slot with no energy left counts as empty, so its row and column are not looked at.
        for (const GressikEntry& gressik : game.Gressiks)
            if (gressik.Energy > 0) {
                ++live;
                QVERIFY(
                    game.SectorHolds(int(gressik.Row), int(gressik.Col), QStringLiteral("+++")));
            }
        QCOMPARE(live, code / 100);
    }

private slots:
    void MissionsEndAndKeepTheirBooks() {
        constexpr int Missions = 300;
        constexpr int MaxCommands = 1000;
        std::map<int, int> endings;
        int allCommands = 0;
        for (int mission = 0; mission < Missions; ++mission) {
            // Both seeds follow from the mission number, so a reported mission can be replayed:
            // mission 2 gets 2 * 7919 + 17 = 15855.
            GameFixture f(static_cast<std::uint64_t>(mission) * 7919 + 17);
            RRandomPlayer player(mission);
            RQuorvex& game = f.Game;
            game.NewMission();
            int commands = 0;
            while (game.Step >= 0) {
                QVERIFY2(++commands <= MaxCommands, "the mission did not end");
                const double stardate = game.Stardate;
                player.PlayOneCommand(f, commands);
                QVERIFY(game.Stardate >= stardate);
                QVERIFY(game.Torpedoes >= 0);
                if (game.Step != -2)
                    QVERIFY2(game.Shields >= 0, qPrintable(QString::number(game.Shields)));
                if (game.Step >= 0)
                    CheckNothingLostOrInvented(game);
                // A failed check in the helper returns only from the helper, so the loop has to
                // ask before it plays on.
                if (QTest::currentTestFailed()) {
                    qInfo("mission %d, command %d", mission, commands);
                    return;
                }
            }
            QVERIFY(game.Step == -2 || game.Step == -3 || game.Step == -4);
            QCOMPARE(game.MissionsPlayed, 1);
            ++endings[game.Step];
            allCommands += commands;
        }
        // Reading an ending that never came adds it with a count of 0.
        qInfo("%d commands; destroyed %d, failed %d, won %d", allCommands, endings[-2], endings[-3],
              endings[-4]);
    }
};

QTEST_APPLESS_MAIN(SoakTest)
#include "SoakTest.moc"
