// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The number of a version that cannot be read: shown as Version 99.99.99.99.
constexpr int UnknownVersion = 99999999;

// The version block of a program file as one number, major x 1000000 + minor x 10000 +
// release x 100 + build; UnknownVersion when the file has no readable block.
int FileVersionNumber(const QString& fileName);

// "Version 3.1.0.0" for the number 3010000.
QString VersionText(int number);
