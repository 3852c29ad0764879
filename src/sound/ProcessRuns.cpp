// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProcessRuns.h"

#include <cerrno>
#include <signal.h>

bool ProcessRuns(qint64 pid) {
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}
