// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CareerCounters.h"

#include <QByteArray>
#include <QString>

// The career record's file: the seven career counters, one decimal line each, in the
// order of RCareerCounters. Lines after the seventh are not read.

struct RCareerRecordRead {
    // In a damaged record the counters before the damage keep their values and the rest are 0.
    RCareerCounters Counters{};
    QString Damage; // what is wrong, e.g. "line 3 is not a whole number"; empty when sound
};

// Reads the record at path without changing anything. Without a file, a first career:
// all counters 0, and no damage.
RCareerRecordRead ReadCareerRecordFile(const QString& path);

// The record's lines after the byte-order mark.
QByteArray CareerRecordBody(const RCareerCounters& counters);
