// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameFolder.h"

#include <QLockFile>
#include <QString>

// The lock "record.lock" that every copy of the game the user runs holds on the game's
// folder while it changes a file there: so two copies never add to the career record at
// once, and one never takes the other's unfinished save for a stale one.
class RFolderLock {
public:
    explicit RFolderLock(const RGameFolder& folder);

    bool Held() const { return Failure.isEmpty(); }
    // Why the lock could not be had, without the folder's name; empty when held.
    const QString& Problem() const { return Failure; }

private:
    QLockFile File;
    QString Failure;
};
