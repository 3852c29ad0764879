// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CellGrid.h"

#include <QStringList>

#include <algorithm>

RCellGrid::RCellGrid(int columns, int rows)
    : Columns(columns), Rows(rows), Cells(static_cast<size_t>(columns) * rows) {}

void RCellGrid::WriteText(const QString& text, RColour colour, bool highlight) {
    for (QChar unit : text) {
        Cells[CursorRow * Columns + CursorColumn] = ScreenCell{unit.unicode(), colour, highlight};
        if (++CursorColumn == Columns) {
            CursorColumn = 0;
            ++CursorRow;
        }
        // Scrolls as soon as the cursor leaves the last row, not at the next write, so the cursor
        // is inside the grid for every store above. Filling the bottom right cell thus already
        // moves the text up.
        if (CursorRow == Rows)
            ScrollUp();
    }
    NotifyChanged();
}

void RCellGrid::WriteLine(const QString& text, RColour colour, bool highlight) {
    WriteText(text, colour, highlight);
    // Text that exactly fills a row has already wrapped, so an empty row follows it: on 10
    // columns, 10 characters from the start of row 0 leave the cursor on row 2.
    ++CursorRow;
    CursorColumn = 0;
    if (CursorRow == Rows)
        ScrollUp();
    NotifyChanged();
}

void RCellGrid::ScrollUp() {
    // The ranges overlap, which std::copy allows because the destination begins before the source.
    std::copy(Cells.begin() + Columns, Cells.end(), Cells.begin());
    std::fill(Cells.end() - Columns, Cells.end(), ScreenCell{});
    CursorRow = Rows - 1;
    CursorColumn = 0;
    NotifyChanged();
}

void RCellGrid::ClearScreen() {
    std::fill(Cells.begin(), Cells.end(), ScreenCell{});
    CursorColumn = 0;
    CursorRow = 0;
    NotifyChanged();
}

void RCellGrid::Activate() {
    Active = true;
    NotifyChanged();
}

void RCellGrid::Deactivate() {
    Active = false;
    NotifyChanged();
}

RScreenContents RCellGrid::Contents() const {
    return {Columns, Rows, Cells, CursorColumn, CursorRow, Active};
}

void RCellGrid::Show(const RScreenContents& contents) {
    std::fill(Cells.begin(), Cells.end(), ScreenCell{});
    // Only the top left part common to both sizes is copied; each index uses its own grid's width.
    for (int row = 0; row < std::min(Rows, contents.Rows); ++row)
        for (int column = 0; column < std::min(Columns, contents.Columns); ++column)
            Cells[row * Columns + column] = contents.Cells[row * contents.Columns + column];
    // A cursor from a larger screen is pulled back inside, where WriteText needs it.
    CursorColumn = std::min(contents.CursorColumn, Columns - 1);
    CursorRow = std::min(contents.CursorRow, Rows - 1);
    Active = contents.Active;
    NotifyChanged();
}

QString RCellGrid::RowText(int row) const {
    QString text(Columns, u' ');
    for (int column = 0; column < Columns; ++column)
        text[column] = QChar(At(row, column).Char);
    return text;
}

QString RCellGrid::VisibleText() const {
    QStringList lines;
    for (int row = 0; row < Rows; ++row) {
        QString line = RowText(row);
        while (line.endsWith(u' '))
            line.chop(1);
        lines.append(line);
    }
    // Empty rows between written ones stay as empty lines.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(u'\n');
}

void RCellGrid::NotifyChanged() {
    // Calling an empty std::function would throw.
    if (Changed)
        Changed();
}
