// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MissionFiles.h"
#include "LogFile.h"
#include "RQuorvex.h"

// Saves a finished mission in two independent steps, record first and log second, and gathers the
// problem text of each step that failed.
QStringList SaveMissionFiles(RCareerRecord& record, RQuorvex& game, const QDateTime& now) {
    QStringList problems;
    if (const QString problem = record.AddMission(game); !problem.isEmpty())
        problems.append(problem);
    // WriteLogFile takes the folder's lock itself.
    if (const RLogFileWrite log = WriteLogFile(game, record.Folder(), now); !log.Problem.isEmpty())
        problems.append(log.Problem);
    return problems;
}
