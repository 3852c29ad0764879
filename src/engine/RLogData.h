// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// One entry of the captain's log: every line reported on one stardate, each ending in CR LF.
struct RLogData {
    double Stardate = 0;
    QString Text;

    bool operator==(const RLogData&) const = default;
};
