// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class TForm1;

// Names the main window's screens, pictures and controls for screen readers: each after
// what it shows or does, each edit box after its caption; a text too long for a name reads
// as the value.
void NameForAccessibility(TForm1& window);
