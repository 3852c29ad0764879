// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class RQuorvex;
class RTextScreen;

// The career counters as a short table on a cleared screen; it does not enter the log.
void ShowCareerSummary(const RQuorvex& game, RTextScreen& screen);
