// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct RSetAside {
    QString Path;    // the file's new name
    QString Failure; // why it could not be renamed, without its name; empty when renamed
};

// Renames whatever is at path (a file, a link, a pipe...) to the first free name of
// stem + extension, stem + "-2" + extension, stem + "-3" + extension and on. A file
// already of such a name is never replaced.
RSetAside SetFileAside(const QString& path, const QString& stem,
                       const QString& extension = QStringLiteral(".txt"));
