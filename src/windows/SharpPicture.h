// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;

// Shows the picture of that name on label from its first paint, drawn in the label's
// device pixels, and draws it again whenever the label is painted on a screen of another
// device pixel ratio.
void ShowSharpPicture(QLabel* label, const QString& name);
