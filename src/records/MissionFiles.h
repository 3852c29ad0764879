#pragma once

#include "RQuorvex.h"

#include <QDateTime>
#include <QStringList>

// The mission end's files in the game's documents folder: the career record, then the
// captain's log of the mission. One failure does not stop the other; the result holds
// what went wrong, for the player.
QStringList SaveMissionFiles(const RQuorvex& game, const QDateTime& now);
