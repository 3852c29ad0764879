// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// The id of the process at the other end of a connected local socket, as it was when it
// connected; -1 if it cannot be told.
qint64 PeerProcess(qintptr socketDescriptor);
