// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoadLogFile.h"
#include "LogFile.h"

QString LoadLogFile(QList<RLogData>& log, const QString& path) {
    RLogFileRead read = ReadLogFile(path);
    log = std::move(read.Log);
    return read.Problem;
}
