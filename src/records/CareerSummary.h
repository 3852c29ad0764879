#pragma once

#include "RQuorvex.h"
#include "TextScreen.h"

// The career counters as a short table on a cleared screen; it does not enter the log.
void ShowCareerSummary(const RQuorvex& game, RTextScreen& screen);
