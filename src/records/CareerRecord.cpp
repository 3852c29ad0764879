// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CareerRecord.h"
#include "CareerRecordFile.h"
#include "FolderLock.h"
#include "RQuorvex.h"
#include "SetAside.h"
#include "StaleSaves.h"
#include "TextFiles.h"

#include <QDir>

namespace {

// Two messages for the player as one.
QString Joined(const QString& first, const QString& second) {
    return first.isEmpty() || second.isEmpty() ? first + second : first + u' ' + second;
}

} // namespace

struct RCareerRecord::ROnDisk {
    RCareerCounters Counters{};
    QString Message;         // for the player; empty for a sound or missing record
    bool Replaceable = true; // false: a damaged record that stays in its place
};

RCareerRecord::RCareerRecord(const QString& documentsFolder, std::chrono::milliseconds lockWait)
    : GameFolder{documentsFolder, lockWait} {}

QString RCareerRecord::Path() const {
    return GameFolder.Path + QStringLiteral("record.txt");
}

// The record as it stands. A damaged one is renamed aside, when the lock allows, so that
// no later save replaces it.
RCareerRecord::ROnDisk RCareerRecord::ReadRecord(const RFolderLock& lock) const {
    const RCareerRecordRead read = ReadCareerRecordFile(Path());
    ROnDisk disk{read.Counters, QString(), true};
    if (read.Damage.isEmpty())
        return disk;
    const RSetAside aside =
        lock.Held() ? SetFileAside(Path(), GameFolder.Path + QStringLiteral("record-damaged"))
                    : RSetAside{QString(), lock.Problem()};
    disk.Replaceable = aside.Failure.isEmpty();
    const QString outcome =
        disk.Replaceable
            ? QStringLiteral("It is kept as %1, and the counters from the damage on start at 0.")
                  .arg(QDir::toNativeSeparators(aside.Path))
            : QStringLiteral("It stays as it is (%1).").arg(aside.Failure);
    disk.Message = QStringLiteral("The career record %1 is damaged: %2. %3")
                       .arg(QDir::toNativeSeparators(Path()), read.Damage, outcome);
    return disk;
}

void RCareerRecord::ReadCounters(RQuorvex& game) {
    Known = ReadCareerRecordFile(Path()).Counters;
    SetCareerCounters(game, Known);
}

QString RCareerRecord::Load(RQuorvex& game) {
    const RFolderLock lock(GameFolder);
    if (lock.Held())
        RemoveStaleSaves(GameFolder.Path);
    const ROnDisk disk = ReadRecord(lock);
    Known = disk.Counters;
    SetCareerCounters(game, Known);
    // What could be read of a damaged record replaces it at once: the file and the game agree.
    if (disk.Message.isEmpty() || !disk.Replaceable)
        return disk.Message;
    return Joined(disk.Message, WriteTextFile(Path(), CareerRecordBody(Known)));
}

QString RCareerRecord::AddMission(RQuorvex& game) {
    const RFolderLock lock(GameFolder);
    if (!lock.Held())
        return FileProblem(QStringLiteral("add this mission to"), Path(), lock.Problem());
    const ROnDisk disk = ReadRecord(lock);
    if (!disk.Replaceable)
        return disk.Message + QStringLiteral(" This mission is not added to it.");
    const RCareerCounters sum = AddCareerChange(disk.Counters, Known, CareerCounters(game));
    if (const QString problem = WriteTextFile(Path(), CareerRecordBody(sum)); !problem.isEmpty())
        return Joined(disk.Message, problem);
    Known = sum;
    SetCareerCounters(game, sum);
    return disk.Message;
}
