// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The byte-order mark that the game's text files begin with.
inline const QByteArray Bom = "\xEF\xBB\xBF";

// A whole file, or the test ends.
QByteArray ReadAll(const QString& path);
void WriteAll(const QString& path, const QByteArray& content);

// The names in a folder, hidden ones too, sorted.
QStringList NamesIn(const QString& folder);

// What a player's folder may hold under a file's name that is no text file: "pipe" (a
// named pipe no one writes to), "endless device" (a link to /dev/zero), "folder", and
// "huge file" (64 GiB that take no room on disk).
QStringList HostileFileKinds();
void PlaceHostileFile(const QString& kind, const QString& path);
