#include "FolderLock.h"

#include <QFileInfo>

RFolderLock::RFolderLock(const RGameFolder& folder)
    : File(folder.Path + QStringLiteral("record.lock")) {
    if (File.tryLock(folder.LockWait))
        return;
    if (File.error() == QLockFile::LockFailedError)
        Failure = QStringLiteral("another copy of the game keeps its folder locked");
    else if (!QFileInfo(folder.Path.isEmpty() ? QStringLiteral(".") : folder.Path).isDir())
        Failure = QStringLiteral("its folder does not exist");
    else
        Failure = QStringLiteral("its folder does not take the lock file record.lock");
}
