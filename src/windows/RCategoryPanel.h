// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

// A category panel, as a row of a model shown by a category panel group: a caption bar
// (the row's display text) and, while the panel is open, its text below the bar.
namespace RCategoryPanel {

constexpr int CaptionHeight = 24;
// Where the text starts inside the panel.
constexpr int TextLeft = 10;

enum Role {
    TextRole = Qt::UserRole, // the text, its lines ending in CR LF
    OpenRole,                // true while the panel shows its text
};

} // namespace RCategoryPanel
