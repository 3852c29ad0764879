// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ScreenContents.h"
#include "TextScreen.h"

#include <functional>
#include <vector>

// The text of a character-cell screen with its cursor, wrap and scroll rules.
// It draws nothing itself: Changed is called at every point where the screen
// showing it must be repainted.
class RCellGrid final : public RTextScreen {
public:
    RCellGrid(int columns, int rows);

    const int Columns;
    const int Rows;
    std::vector<ScreenCell> Cells; // row-major: cell (r, c) is Cells[r * Columns + c]
    int CursorColumn = 0;
    int CursorRow = 0;
    bool Active = true;
    std::function<void()> Changed;

    void WriteText(const QString& text, RColour colour, bool highlight = false) override;
    void WriteLine(const QString& text, RColour colour, bool highlight = false) override;
    void ScrollUp() override;
    void ClearScreen() override;
    void Activate() override;
    void Deactivate() override;

    // What the screen shows, and the same shown again, as far as it fits this screen.
    RScreenContents Contents() const;
    void Show(const RScreenContents& contents);

    const ScreenCell& At(int row, int column) const { return Cells[row * Columns + column]; }
    // The characters of one row, trailing blanks kept.
    QString RowText(int row) const;
    // What the screen shows as text, one line per row: trailing blanks and the empty rows
    // below the last written one left out, as a reader would skip them.
    QString VisibleText() const;

private:
    void NotifyChanged();
};
