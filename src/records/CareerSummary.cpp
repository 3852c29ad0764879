// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CareerSummary.h"
#include "RQuorvex.h"
#include "TextFormat.h"
#include "TextScreen.h"

// Writes the game's career counters to the screen through a small lambda that keeps every line
// white. The two rating lines appear only once a mission has been completed.
void ShowCareerSummary(const RQuorvex& game, RTextScreen& screen) {
    screen.ClearScreen();
    const auto line = [&screen](const QString& text) { screen.WriteLine(text, Colours::White); };
    line(QStringLiteral("YOUR CAREER"));
    line(QString());
    line(Fmt("%d MISSIONS (%d COMPLETED)", game.MissionsPlayed, game.MissionsWon));
    line(Fmt("GOLD MEDAL  :%d", game.GoldMedals));
    line(Fmt("SILVER MEDAL:%d", game.SilverMedals));
    line(Fmt("BRONZ MEDAL :%d", game.BronzeMedals));
    // Without a completed mission the average would divide by zero.
    if (game.MissionsWon > 0) {
        // The cast keeps the fraction: a total of 250 over 3 completed missions shows 83.3, not
        // 83.
        line(Fmt("AVERAGE RATE:%6.1f", static_cast<double>(game.RatingTotal) / game.MissionsWon));
        line(Fmt("MAXIMUM RATE:%d", game.BestRating));
    }
}
