// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays a few hundred whole missions with random commands and random typed texts, good
// and bad, and checks after every command that nothing was lost or invented.
#include "GameFixture.h"

#include <QTest>

#include <map>
#include <random>

namespace {

// What a player might type into a panel's box, sensible or not.
const QStringList OddTexts = {
    "",
    "abc",
    "nan",
    "inf",
    "-inf",
    "1e999",
    "-1e999",
    "-1",
    "0",
    "1e308",
    "-0",
    QString(500, u'9'),
    "9",
    "8.999",
    "0.2",
    "3,5",
    QString::fromUtf8("\xef\xbc\x95"),
    " 2 ",
    "+-1",
};

struct Player {
    explicit Player(std::uint64_t seed) : Chance(seed) {}
    std::mt19937_64 Chance;

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(Chance); }
    double Between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(Chance);
    }
    // Half the time a number in the range, else anything at all.
    QString Typed(double low, double high) {
        if (Pick(2) == 0)
            return QString::number(Between(low, high), 'g', 1 + Pick(8));
        return OddTexts[Pick(static_cast<int>(OddTexts.size()))];
    }
};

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

    // Presses one random panel's "Enter" with a random text, whether or not its button is
    // enabled: the game itself refuses what the window would not let through.
    void PlayOneCommand(GameFixture& f, Player& player, int commandNumber) {
        RQuorvex& game = f.Game;
        f.Host.Answers = {player.Pick(2) == 0};
        // Every fifth command is a warp move the engines can make, so time runs and every
        // mission ends.
        if (commandNumber % 5 == 4) {
            const QString warp =
                game.DeviceDamage[0] < 0 ? QStringLiteral("0.2") : QStringLiteral("1");
            game.NavigationEnter(QString::number(1 + player.Pick(8)), warp);
            return;
        }
        switch (player.Pick(6)) {
        case 0:
            game.NavigationEnter(player.Typed(0, 10), player.Typed(0, 9));
            break;
        case 1:
            if (game.PhaserPanelOpens())
                game.PhaserEnter(player.Typed(0, game.Energy + 1));
            break;
        case 2:
            game.TorpedoEnter(player.Typed(0, 10));
            break;
        case 3:
            game.ShieldEnter(player.Typed(0, game.Energy + game.Shields + 1));
            break;
        case 4:
            game.LibraryComputerPages();
            game.AcceptGalacticCourse(player.Typed(0, 9), player.Typed(0, 9));
            break;
        default:
            game.DamageReport();
            game.RunMissionFlow();
            break;
        }
    }

    // The galaxy, the quadrant's map and the enemy slots agree with each other.
    void CheckNothingLostOrInvented(const RQuorvex& game) {
        int gressiks = 0;
        int starbases = 0;
        for (const auto& row : game.Galaxy)
            for (int code : row) {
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
            GameFixture f(static_cast<std::uint64_t>(mission) * 7919 + 17);
            Player player(mission);
            RQuorvex& game = f.Game;
            game.NewMission();
            int commands = 0;
            while (game.Step >= 0) {
                QVERIFY2(++commands <= MaxCommands, "the mission did not end");
                const double stardate = game.Stardate;
                PlayOneCommand(f, player, commands);
                QVERIFY(game.Stardate >= stardate);
                QVERIFY(game.Torpedoes >= 0);
                if (game.Step != -2)
                    QVERIFY2(game.Shields >= 0, qPrintable(QString::number(game.Shields)));
                if (game.Step >= 0)
                    CheckNothingLostOrInvented(game);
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
        qInfo("%d commands; destroyed %d, failed %d, won %d", allCommands, endings[-2], endings[-3],
              endings[-4]);
    }
};

QTEST_APPLESS_MAIN(SoakTest)
#include "SoakTest.moc"
