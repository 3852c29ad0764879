// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CareerRecord.h"

#include <QDateTime>
#include <QStringList>

class RQuorvex;

// The mission end's files in the career record's folder: this mission added to the career
// record, then the captain's log of the mission. One failure does not stop the other;
// the result holds what went wrong, for the player.
QStringList SaveMissionFiles(RCareerRecord& record, RQuorvex& game, const QDateTime& now);
