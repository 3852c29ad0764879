// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderLock.h"

#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// QLockFile keeps the system's reason to itself. A file like the lock, made and filled
// beside it, meets the same refusal and names it; empty when that file could be made.
QString WhyNoLockFileIsMade(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("record.lock.XXXXXX"));
    if (!probe.open())
        return probe.errorString();
    const QByteArray content(64, '\n'); // about the size of a lock's process and host
    if (probe.write(content) != content.size() || !probe.flush())
        return probe.errorString();
    return {};
}

} // namespace

RFolderLock::RFolderLock(const RGameFolder& folder)
    : File(folder.Path + QStringLiteral("record.lock")) {
    if (File.tryLock(folder.LockWait))
        return;
    if (File.error() == QLockFile::LockFailedError) {
        Failure = QStringLiteral("another copy of the game keeps its folder locked");
    } else if (!QFileInfo(folder.Path.isEmpty() ? QStringLiteral(".") : folder.Path).isDir()) {
        Failure = QStringLiteral("its folder does not exist");
    } else {
        const QString reason = WhyNoLockFileIsMade(folder.Path);
        Failure = reason.isEmpty()
                      ? QStringLiteral("its folder does not take the lock file record.lock")
                      : QStringLiteral("the lock file record.lock cannot be made (%1)").arg(reason);
    }
}
