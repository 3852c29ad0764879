// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameFolder.h"
#include "RLogData.h"

#include <QDateTime>
#include <QList>
#include <QString>

class RQuorvex;

// The captain's-log files: one per mission, named after the moment it was saved and the
// mission's rating, e.g. 20261214_133012_1012.txt.

struct RLogFileWrite {
    QString Path;    // the file written, or meant to be
    QString Problem; // empty when the file was written
};

// Writes the game's log as a new file in the folder, under the folder's lock; a file of
// the same name is replaced.
RLogFileWrite WriteLogFile(const RQuorvex& game, const RGameFolder& folder, const QDateTime& now);

struct RLogFileRead {
    QList<RLogData> Log; // the entries read, up to a problem if there is one
    QString Problem;     // empty when the whole file was read
};

// Reads a captain's-log file back: exactly what WriteLogFile writes, with any line ends.
// Only a regular file of at most 32 MiB is read. A problem names the file and what is
// wrong with it; a file that ends inside an entry keeps the lines of that entry read so far.
RLogFileRead ReadLogFile(const QString& path);
