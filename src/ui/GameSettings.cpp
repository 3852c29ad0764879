// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameSettings.h"

#include "FilePrefix.h"

#include <QStandardPaths>

namespace {

// The file holds a few short lines.
constexpr qint64 SettingsBound = 64 * 1024;

// Missing, or a regular file within the bound; a link to one is followed.
bool SafeToOpen(const QString& path) {
    const RFilePrefix read = ReadFilePrefix(path, SettingsBound);
    return read.Missing || (read.Failure.isEmpty() && !read.CutOff);
}

} // namespace

RGameSettings::RGameSettings() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/Quorvex/Quorvex.conf");
    if (SafeToOpen(path))
        File.emplace(path, QSettings::IniFormat);
}

QVariant RGameSettings::value(const QString& key, const QVariant& fallback) const {
    return File ? File->value(key, fallback) : fallback;
}

// Before it writes, QSettings takes the lock file beside the settings: it waits for it
// without end, and reads what stands there to tell a stale lock.
void RGameSettings::setValue(const QString& key, const QVariant& value) {
    if (File && SafeToOpen(File->fileName() + QStringLiteral(".lock")))
        File->setValue(key, value);
}
