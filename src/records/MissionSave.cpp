// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MissionSave.h"
#include "FilePrefix.h"
#include "SetAside.h"
#include "StaleSaves.h"
#include "TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Far beyond the longest mission's save, a few megabytes.
constexpr qint64 MostSaveBytes = 64 * 1024 * 1024;

} // namespace

RMissionSave::RMissionSave(const QString& path) : FilePath(path) {}

// The folder comes first because the lock file is made inside it.
bool RMissionSave::Claim() {
    const QFileInfo file(FilePath);
    if (!QDir().mkpath(file.path()))
        return false;
    Lock = std::make_unique<QLockFile>(FilePath + QStringLiteral(".lock"));
    // Held for the whole run: only a lock whose process has died is stale.
    Lock->setStaleLockTime(0);
    // Does not wait: a copy that runs on could hold the lock for hours.
    if (!Lock->tryLock(0)) {
        Lock.reset();
        return false;
    }
    // Only under the lock, since another copy's unfinished save would look just like a stale one.
    RemoveStaleSavesOf(FilePath);
    return true;
}

RMissionSaveRead RMissionSave::Read() const {
    RFilePrefix prefix = ReadFilePrefix(FilePath, MostSaveBytes);
    RMissionSaveRead read{std::move(prefix.Bytes), prefix.Missing, prefix.Failure};
    // Bytes still holds the first 64 MiB here, so a caller has to look at Problem before using
    // them.
    if (prefix.CutOff)
        read.Problem = QStringLiteral("it is too large");
    return read;
}

QString RMissionSave::Write(const QByteArray& bytes) const {
    return WriteFileWhole(FilePath, bytes);
}

QString RMissionSave::Remove() const {
    QFile file(FilePath);
    // A save that is already gone counts as removed.
    if (!file.exists() || file.remove())
        return {};
    return FileProblem(QStringLiteral("remove"), FilePath, file.errorString());
}

QString RMissionSave::SetAside(const QString& why) const {
    const QFileInfo file(FilePath);
    // For "mission.sav" the names tried are "mission-damaged.sav", then "mission-damaged-2.sav"
    // and on.
    const RSetAside aside =
        SetFileAside(FilePath, file.path() + u'/' + file.completeBaseName() + QStringLiteral("-damaged"),
                     u'.' + file.suffix());
    const QString outcome =
        aside.Failure.isEmpty()
            ? QStringLiteral("It is kept as %1.").arg(QDir::toNativeSeparators(aside.Path))
            : QStringLiteral("It stays as it is (%1).").arg(aside.Failure);
    // One call fills all three places, so a "%2" within the file's name is kept as text and not
    // filled in.
    return QStringLiteral("The saved mission %1 cannot be resumed: %2. %3")
        .arg(QDir::toNativeSeparators(FilePath), why, outcome);
}
