// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays random missions twice: once without a break, once saved and resumed into a new game
// object, a new random source and a new window after random commands, several times a
// mission. Both must end with the same captain's log, career and screens, and draw on alike.
#include "GameFixture.h"
#include "LogFileFormat.h"
#include "RandomPlayer.h"

#include <QTest>

#include <memory>
#include <random>

namespace {

constexpr int MaxCommands = 1000;

// What a mission leaves behind, byte for byte.
struct RMissionOutcome {
    QStringList Lines; // every reported line, in order
    QByteArray Log;    // the captain's log as its file holds it
    QList<int> Career; // the counters after the mission end
    RMissionView Screens;
    std::vector<double> LaterDraws;

    bool operator==(const RMissionOutcome&) const = default;
};

std::unique_ptr<GameFixture> NewWindow(std::uint64_t seed, QStringList& lines) {
    auto f = std::make_unique<GameFixture>(seed);
    f->Host.OnLine = [&lines](const QString& line) { lines.append(line); };
    return f;
}

// One mission of a seed played by a player of the same seed; at each command, a break
// comes with the given chance: a save, and the game resumed in a new window.
RMissionOutcome PlayMission(std::uint64_t seed, double breakChance, int& breaks) {
    RMissionOutcome outcome;
    std::mt19937_64 breaksChance(seed + 1);
    std::bernoulli_distribution breakNow(breakChance);
    RRandomPlayer player(seed);
    // Each new window starts from another seed: only the save may carry the draws on.
    std::uint64_t windowSeed = seed * 1000003;
    auto f = NewWindow(windowSeed, outcome.Lines);
    f->Game.NewMission();
    for (int command = 1; f->Game.Step >= 0; ++command) {
        if (command > MaxCommands)
            qFatal("mission %llu did not end", static_cast<unsigned long long>(seed));
        if (breakNow(breaksChance)) {
            const QByteArray saved = f->Game.SavedMission();
            f = NewWindow(++windowSeed, outcome.Lines);
            const QString problem = f->Game.ResumeSavedMission(saved);
            if (!problem.isEmpty())
                qFatal("resume refused: %s", qPrintable(problem));
            ++breaks;
        }
        player.PlayOneCommand(*f, command);
    }
    outcome.Log = LogFileBody(f->Game.Log);
    const RQuorvex& game = f->Game;
    outcome.Career = {game.MissionsPlayed, game.BestRating,   game.MissionsWon, game.GoldMedals,
                      game.SilverMedals,   game.BronzeMedals, game.RatingTotal, game.Rating};
    outcome.Screens = f->Host.MissionView();
    for (int i = 0; i < 5; ++i)
        outcome.LaterDraws.push_back(f->Random->Next());
    return outcome;
}

} // namespace

class ResumeSoakTest : public QObject {
    Q_OBJECT

private slots:
    void ResumedMissionsEndAsUnbroken_data() {
        QTest::addColumn<double>("breakChance");
        QTest::addColumn<int>("missions");
        QTest::newRow("now and then") << 0.1 << 150;
        QTest::newRow("often") << 0.5 << 60;
        QTest::newRow("before every command") << 1.0 << 30;
    }

    void ResumedMissionsEndAsUnbroken() {
        QFETCH(double, breakChance);
        QFETCH(int, missions);
        int breaks = 0;
        for (int mission = 0; mission < missions; ++mission) {
            const auto seed = static_cast<std::uint64_t>(mission) * 7919 + 17;
            int none = 0;
            const RMissionOutcome unbroken = PlayMission(seed, 0, none);
            const RMissionOutcome resumed = PlayMission(seed, breakChance, breaks);
            QCOMPARE(resumed.Lines, unbroken.Lines);
            QCOMPARE(resumed.Log, unbroken.Log);
            QCOMPARE(resumed.Career, unbroken.Career);
            QVERIFY2(resumed.Screens == unbroken.Screens, qPrintable(QString::number(mission)));
            QCOMPARE(resumed.LaterDraws, unbroken.LaterDraws);
        }
        // Every row breaks its missions many times.
        QVERIFY2(breaks > missions * 2, qPrintable(QString::number(breaks)));
    }
};

QTEST_APPLESS_MAIN(ResumeSoakTest)
#include "ResumeSoakTest.moc"
