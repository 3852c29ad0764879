// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RLogData.h"

#include <QList>
#include <QString>

// Replaces the log with the entries of a captain's-log file. Returns empty text, or the
// problem for the player, naming the file; the log then holds the entries read before it.
QString LoadLogFile(QList<RLogData>& log, const QString& path);
