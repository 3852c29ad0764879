#pragma once

#include "RQuorvex.h"

#include <QString>

// The career record "record.txt": the seven career counters, one decimal line each, in
// the order MissionsPlayed, MissionsWon, BestRating, GoldMedals, SilverMedals,
// BronzeMedals, RatingTotal.

// Where the record lives in the game's documents folder (empty: the current directory).
QString CareerRecordPath(const QString& documentsFolder);

// Sets the seven counters from the record at path; a missing file leaves them all 0.
// In a damaged record the counters before the first bad line keep their values and the
// rest start at 0; the result then says which file and line, for the player. Lines after
// the seventh are not read. Returns empty text when all is well.
QString LoadCareerRecord(RQuorvex& game, const QString& path);

// Replaces the record at path with the seven counters. Returns empty text, or what went
// wrong; the old record is then left as it was.
QString SaveCareerRecord(const RQuorvex& game, const QString& path);
