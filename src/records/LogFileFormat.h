// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RLogData.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The captain's log as its file holds it, after the byte-order mark: per entry a
// "{%9.4f}" stardate line, the entry's lines, and an "{end}" line, all ending in CR LF.
QByteArray LogFileBody(const QList<RLogData>& log);

// The line that begins an entry, without its line end.
QString StardateLine(double stardate);
