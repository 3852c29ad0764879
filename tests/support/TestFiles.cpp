// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestFiles.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

// Reads, writes and lists files for the tests, and puts things that are no text file where one is
// expected. Failures to open, write or place a file go to qFatal, which ends the whole test
// program, so callers need no error check.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

QStringList NamesIn(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList HostileFileKinds() {
    return {"pipe", "endless device", "folder", "huge file"};
}

void PlaceHostileFile(const QString& kind, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // Stays false for a kind not in HostileFileKinds too, so a misspelt kind ends the test. The
    // huge file is made by truncate alone, which sets the length of 64 x 2^30 bytes without
    // writing data.
    bool made = false;
    if (kind == u"pipe")
        made = ::mkfifo(name.constData(), 0600) == 0;
    else if (kind == u"endless device")
        made = ::symlink("/dev/zero", name.constData()) == 0;
    else if (kind == u"folder")
        made = QDir().mkdir(path);
    else if (kind == u"huge file")
        made =
            QFile(path).open(QIODevice::WriteOnly) && ::truncate(name.constData(), 64LL << 30) == 0;
    if (!made)
        qFatal("cannot place a %s at %s", qPrintable(kind), qPrintable(path));
}
