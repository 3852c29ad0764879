// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

class RQuorvex;

// The career counters in the order of the career record's lines: MissionsPlayed,
// MissionsWon, BestRating, GoldMedals, SilverMedals, BronzeMedals, RatingTotal.
using RCareerCounters = std::array<int, 7>;

RCareerCounters CareerCounters(const RQuorvex& game);
void SetCareerCounters(RQuorvex& game, const RCareerCounters& counters);

// The counters of a record with what one copy of the game added since it last read or
// wrote it (its counters went from before to now), whatever other copies added
// meanwhile: every counter grows by as much as it grew in the game, stopping at the int
// limits, and the best rating is the better of the two.
RCareerCounters AddCareerChange(const RCareerCounters& record, const RCareerCounters& before,
                                const RCareerCounters& now);
