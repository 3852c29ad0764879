// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VersionBlock.h"

// The version the title window reads back from this program's file.
QUORVEX_VERSION_BLOCK(QUORVEX_VERSION);
