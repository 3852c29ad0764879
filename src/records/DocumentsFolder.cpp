// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DocumentsFolder.h"

#include <QDir>
#include <QStandardPaths>

// Joins the game's folder name to the documents path Qt reports and creates it; mkpath also
// succeeds when the folder is already there.
QString FindDocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return QString();
    const QString folder = documents + QStringLiteral("/Quorvex/");
    return QDir().mkpath(folder) ? folder : QString();
}
