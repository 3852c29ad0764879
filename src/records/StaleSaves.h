// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Removes from the folder (empty: the current folder) what saves cut short by the end of
// the program left behind: the temporary files "record.txt.XXXXXX" and
// "yyyyMMdd_hhmmss_RRRR.txt.XXXXXX" of the career record and the captain's-log files.
// Only while the folder's lock is held: then no other copy of the game is saving.
void RemoveStaleSaves(const QString& folder);

// Removes the temporary files "NAME.XXXXXX" that saves of the file at path cut short by
// the end of the program left beside it. Only while no other copy of the game saves it.
void RemoveStaleSavesOf(const QString& path);
