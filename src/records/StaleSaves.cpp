// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StaleSaves.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// A save writes to the file's name with six random letters or digits after a dot.
const QString SaveSuffix = QStringLiteral("\\.[A-Za-z0-9]{6}$");

void RemoveMatching(const QString& folder, const QRegularExpression& stale) {
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    for (const QString& name :
         dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot)) {
        if (stale.match(name).hasMatch())
            dir.remove(name);
    }
}

} // namespace

void RemoveStaleSaves(const QString& folder) {
    static const QRegularExpression stale(
        QStringLiteral("^(record|[0-9]{8}_[0-9]{6}_[0-9]{4,})\\.txt") + SaveSuffix);
    RemoveMatching(folder, stale);
}

void RemoveStaleSavesOf(const QString& path) {
    const QFileInfo file(path);
    RemoveMatching(file.path(), QRegularExpression(
                                    u'^' + QRegularExpression::escape(file.fileName()) + SaveSuffix));
}
