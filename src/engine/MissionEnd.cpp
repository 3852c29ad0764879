// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"
#include "TextFormat.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

struct Medal {
    int LeastRating;
    int RQuorvex::*Counter;
    const char* Text;
    RColour Colour;
};

// The best medal the rating reaches; below the last one there is none.
constexpr Medal Medals[] = {
    {1000, &RQuorvex::GoldMedals, "GOLD MEDAL OF HONOR.", Colours::Yellow},
    {900, &RQuorvex::SilverMedals, "SILVER MEDAL OF HONOR.", Colours::Silver},
    {800, &RQuorvex::BronzeMedals, "BRONZ MEDAL OF HONOR.", Colours::Maroon},
};

// Counters loaded from an old record may already be near the top; they stop there
// rather than wrap round to negative.
void AddTo(int& counter, int amount) {
    counter = static_cast<int>(std::clamp(static_cast<long long>(counter) + amount,
                                          static_cast<long long>(INT_MIN),
                                          static_cast<long long>(INT_MAX)));
}

// The smallest step the game's clock takes: a move at warp 0.1.
constexpr double ShortestTimeStep = 0.1;

// A win before the clock has moved counts as taking the clock's smallest step, so even
// the fastest win gets a rating that means something beside the others of a career.
int EfficiencyRating(int gressiksAtStart, double stardate, double startStardate) {
    const double elapsed = std::max(stardate - startStardate, ShortestTimeStep);
    return static_cast<int>(std::trunc(gressiksAtStart / elapsed * 1000));
}

} // namespace

void RQuorvex::EndMission() {
    AddTo(MissionsPlayed, 1);
    const auto report = [this](const QString& text, RColour colour = Colours::White) {
        Report(text, colour, false, true);
    };
    if (Step == Steps::ShipDestroyed) {
        report(QString());
        report(QStringLiteral("THE ORVANTE HAS BEEN DESTROYED."));
        report(QStringLiteral("THE VELLACORD WILL BE CONQUERED."));
    }
    if (Step == Steps::ShipDestroyed || Step == Steps::MissionFailed) {
        report(QString());
        report(Fmt("IT IS STARDATE %6.1f.", Stardate));
        report(Fmt("THERE WERE %d GRESSIK BATTLE CRUISERS LEFT AT", GressiksLeft));
        report(QStringLiteral(" THE END OF YOUR MISSION."));
        report(QString());
    } else if (Step == Steps::MissionWon) {
        Rating = EfficiencyRating(GressiksAtStart, Stardate, StartStardate);
        report(QString());
        report(QStringLiteral("CONGRATULATIONS, CAPTAIN!"));
        report(QStringLiteral("THE LAST GRESSIK BATTLE CRUISER"));
        report(QStringLiteral("  MENACING THE VELLACORD HAS BEEN DESTROYED."));
        report(QString());
        for (const Medal& medal : Medals) {
            if (Rating >= medal.LeastRating) {
                AddTo(this->*medal.Counter, 1);
                report(QString::fromLatin1(medal.Text), medal.Colour);
                report(QString());
                break;
            }
        }
        report(Fmt("YOUR EFFICIENCY RATING IS %d.", Rating), Colours::SkyBlue);
        AddTo(MissionsWon, 1);
        BestRating = std::max(BestRating, Rating);
        AddTo(RatingTotal, Rating);
    }

    Host.SendSoundState(SoundStates::Silence);
    Host.SaveMissionRecords();
    if (Step == Steps::MissionWon)
        Host.ShowRatingWindow();
    ReturnBetweenMissions();
}

// The player gives the mission up: nothing is reported, rated, counted or written.
void RQuorvex::AbandonMission() {
    Step = Steps::Abandoned;
    Host.SendSoundState(SoundStates::Silence);
    ReturnBetweenMissions();
}

// No commands, empty side screens, an empty sector view, and the career so far.
void RQuorvex::ReturnBetweenMissions() {
    for (RCommandButton button : {RCommandButton::Nav, RCommandButton::She, RCommandButton::Pha,
                                  RCommandButton::Tor, RCommandButton::Com})
        EnableCommand(button, false);
    Host.Screen(RScreen::Alert).ClearScreen();
    Host.Screen(RScreen::LongRange).ClearScreen();
    Host.Screen(RScreen::Damage).ClearScreen();
    Host.Screen(RScreen::Status).ClearScreen();
    ShowSampleScan(false);
    Host.ShowBetweenMissionButtons(true);
    Host.ShowCareerSummary();
}

void RQuorvex::Debug() {
    Step = Steps::MissionWon;
    EndMission();
}
