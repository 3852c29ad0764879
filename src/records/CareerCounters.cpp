// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CareerCounters.h"
#include "RQuorvex.h"

#include <algorithm>
#include <climits>

namespace {

// One table ties each place in a counter array to a field of the game, so that reading, setting
// and merging the counters share one order. The career record's lines follow it too: moving an
// entry would load existing records into the wrong fields.
constexpr std::array<int RQuorvex::*, 7> CounterFields = {
    &RQuorvex::MissionsPlayed, &RQuorvex::MissionsWon,  &RQuorvex::BestRating,
    &RQuorvex::GoldMedals,     &RQuorvex::SilverMedals, &RQuorvex::BronzeMedals,
    &RQuorvex::RatingTotal,
};

} // namespace

RCareerCounters CareerCounters(const RQuorvex& game) {
    RCareerCounters counters{};
    for (std::size_t i = 0; i < CounterFields.size(); ++i)
        counters[i] = game.*CounterFields[i];
    return counters;
}

void SetCareerCounters(RQuorvex& game, const RCareerCounters& counters) {
    for (std::size_t i = 0; i < CounterFields.size(); ++i)
        game.*CounterFields[i] = counters[i];
}

RCareerCounters AddCareerChange(const RCareerCounters& record, const RCareerCounters& before,
                                const RCareerCounters& now) {
    RCareerCounters sum{};
    for (std::size_t i = 0; i < CounterFields.size(); ++i) {
        if (CounterFields[i] == &RQuorvex::BestRating) {
            // A best rating is not a sum, so the higher one stands and before plays no part.
            sum[i] = std::max(record[i], now[i]);
            continue;
        }
        // A record of 10 with a game that went from 7 to 8 gives 11. The wider type keeps the sum
        // from overflowing before it is clamped.
        const long long grown = static_cast<long long>(record[i]) + now[i] - before[i];
        sum[i] = static_cast<int>(std::clamp<long long>(grown, INT_MIN, INT_MAX));
    }
    return sum;
}
