// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The game's folder for the career record and the captain's-log files: "Quorvex/" in
// the user's documents folder, both created when missing. Empty when the user has no
// documents folder or it cannot be created; the files then go to the current folder.
QString FindDocumentsFolder();
