// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The start of a file that came from outside the game. Only a regular file is read, and
// only up to a bound, so that a pipe, a device or a huge file can neither stop nor
// exhaust the game.
struct RFilePrefix {
    QByteArray Bytes;     // at most the bound
    bool Missing = false; // nothing has the name
    bool CutOff = false;  // the file goes on beyond Bytes
    QString Failure;      // why the file could not be read, without its name; empty when read
};

RFilePrefix ReadFilePrefix(const QString& path, qint64 bound);
