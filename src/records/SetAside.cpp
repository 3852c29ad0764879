// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SetAside.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>

namespace {

// Enough for every damaged record a player will ever have.
constexpr int MostNames = 1000;

} // namespace

RSetAside SetFileAside(const QString& path, const QString& stem, const QString& extension) {
    RSetAside aside;
    for (int number = 1; number <= MostNames; ++number) {
        aside.Path = stem + (number == 1 ? QString() : QStringLiteral("-%1").arg(number)) +
                     extension;
        // The kernel refuses to replace a name that exists, with no moment between a check
        // and the rename. (QFile::rename would copy what it cannot rename, and copying a
        // pipe or a device never ends.)
        if (::renameat2(AT_FDCWD, QFile::encodeName(path).constData(), AT_FDCWD,
                        QFile::encodeName(aside.Path).constData(), RENAME_NOREPLACE) == 0)
            return aside;
        if (errno != EEXIST) {
            aside.Failure = qt_error_string(errno);
            return aside;
        }
    }
    aside.Failure = QStringLiteral("every name for it is taken");
    return aside;
}
