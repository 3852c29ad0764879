// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Gives every character-cell screen an accessible interface that reads its text row by
// row. Safe to call more than once: the factory is installed at the first call. Nothing
// is built until assistive technology asks.
void InstallScreenAccessibility();
