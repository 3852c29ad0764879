// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CareerRecord.h"
#include "GameFixture.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <climits>

Q_DECLARE_METATYPE(RCareerCounters)

inline const QByteArray FourMissions = "4\r\n2\r\n1012\r\n1\r\n0\r\n1\r\n1857\r\n";
inline const RCareerCounters FourMissionsCounters = {4, 2, 1012, 1, 0, 1, 1857};

// The bytes the game writes for a record of these counters.
inline QByteArray RecordBytes(const RCareerCounters& counters) {
    QByteArray bytes = Bom;
    for (int counter : counters)
        bytes += QByteArray::number(counter) + "\r\n";
    return bytes;
}

// A documents folder whose name holds what a message's text would take for its own
// placeholders, so a message that fills them one after another garbles the name.
struct Documents {
    QTemporaryDir Temporary;
    QString Path = Temporary.filePath(QStringLiteral("docs %1 %2 %3 %4")) + u'/';

    Documents() { QDir().mkpath(Path); }
    QString File(const QString& name) const { return Path + name; }
    QString Record() const { return File(QStringLiteral("record.txt")); }
    QString Kept() const { return File(QStringLiteral("record-damaged.txt")); }
};

// A game whose counters all hold 9 until the record decides them.
struct Player : GameFixture {
    Player() : GameFixture(std::vector<double>{}) {
        SetCareerCounters(Game, {9, 9, 9, 9, 9, 9, 9});
    }
};

// What a lost mission adds to the game's counters.
inline void LoseAMission(RQuorvex& game) {
    if (game.MissionsPlayed < INT_MAX)
        ++game.MissionsPlayed;
}
