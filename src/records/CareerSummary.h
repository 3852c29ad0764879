#pragma once

class RQuorvex;
class RTextScreen;

// The career counters as a short table on a cleared screen; it does not enter the log.
void ShowCareerSummary(const RQuorvex& game, RTextScreen& screen);
