// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <optional>

// The player's settings, in Quorvex/Quorvex.conf of the user's configuration folder. The
// file is read only while it is a regular file of a sane size, or is missing: a pipe, a
// device or a folder in its place would stop the game for ever, a huge file would fill its
// memory. Anything else counts as no settings: every value is its fallback, and a choice
// is not kept. Reads and writes as QSettings does.
class RGameSettings {
public:
    RGameSettings();

    QVariant value(const QString& key, const QVariant& fallback = QVariant()) const;
    void setValue(const QString& key, const QVariant& value);

private:
    std::optional<QSettings> File;
};
