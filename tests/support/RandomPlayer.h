// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameFixture.h"

#include <QStringList>

#include <random>

// A player who presses random panels' "Enter" with random texts, good and bad, for the
// soak tests. The same seed plays the same commands.
class RRandomPlayer {
public:
    explicit RRandomPlayer(std::uint64_t seed) : Chance(seed) {}

    // Presses one random panel's "Enter" with a random text, whether or not its button is
    // enabled: the game itself refuses what the window would not let through.
    void PlayOneCommand(GameFixture& f, int commandNumber) {
        RQuorvex& game = f.Game;
        f.Host.Answers = {Pick(2) == 0};
        // Every fifth command is a warp move the engines can make, so time runs and every
        // mission ends.
        if (commandNumber % 5 == 4) {
            const QString warp =
                game.DeviceDamage[0] < 0 ? QStringLiteral("0.2") : QStringLiteral("1");
            game.NavigationEnter(QString::number(1 + Pick(8)), warp);
            return;
        }
        switch (Pick(6)) {
        case 0:
            game.NavigationEnter(Typed(0, 10), Typed(0, 9));
            break;
        case 1:
            if (game.PhaserPanelOpens())
                game.PhaserEnter(Typed(0, game.Energy + 1));
            break;
        case 2:
            game.TorpedoEnter(Typed(0, 10));
            break;
        case 3:
            game.ShieldEnter(Typed(0, game.Energy + game.Shields + 1));
            break;
        case 4:
            game.LibraryComputerPages();
            game.AcceptGalacticCourse(Typed(0, 9), Typed(0, 9));
            break;
        default:
            game.DamageReport();
            game.RunMissionFlow();
            break;
        }
    }

private:
    std::mt19937_64 Chance;

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(Chance); }
    double Between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(Chance);
    }
    // Half the time a number in the range, else anything at all.
    QString Typed(double low, double high) {
        // What a player might type into a panel's box, sensible or not.
        static const QStringList oddTexts = {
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
        if (Pick(2) == 0)
            return QString::number(Between(low, high), 'g', 1 + Pick(8));
        return oddTexts[Pick(static_cast<int>(oddTexts.size()))];
    }
};
