// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QObject;

// Tells a listening screen reader that the text of object changed at position: removed
// went and inserted came, as one insert, removal or update. Nothing is told when neither
// holds anything.
void AnnounceTextChange(QObject* object, int position, const QString& removed,
                        const QString& inserted);
