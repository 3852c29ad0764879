// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StaleSaves.h"

#include <QDir>
#include <QRegularExpression>

void RemoveStaleSaves(const QString& folder) {
    // A save writes to the file's name with six random letters or digits after a dot.
    static const QRegularExpression stale(
        QStringLiteral("^(record|[0-9]{8}_[0-9]{6}_[0-9]{4,})\\.txt\\.[A-Za-z0-9]{6}$"));
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    for (const QString& name :
         dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot)) {
        if (stale.match(name).hasMatch())
            dir.remove(name);
    }
}
