// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <chrono>

// The folder of the game's files: the career record and the captain's-log files.
struct RGameFolder {
    QString Path; // ends in "/"; empty for the current folder
    // How long a copy of the game waits for another to finish with the files. A copy holds
    // the folder for a few milliseconds at a time; a lock left by a copy that died is taken
    // over at once.
    std::chrono::milliseconds LockWait = std::chrono::seconds(10);
};
