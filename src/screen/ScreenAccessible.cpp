// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenAccessible.h"

#include "RQVScreen.h"

#include <algorithm>

namespace {

// The row and column of the cell that shows character offset of text, whose lines are
// the screen's rows; an offset past the end lies just after the last character.
QPoint CellOfOffset(const QString& text, int offset) {
    offset = std::clamp(offset, 0, static_cast<int>(text.size()));
    const int row = static_cast<int>(QStringView(text).left(offset).count(u'\n'));
    const int lineStart =
        offset == 0 ? 0 : static_cast<int>(text.lastIndexOf(u'\n', offset - 1)) + 1;
    return QPoint(offset - lineStart, row);
}

} // namespace

RScreenAccessible::RScreenAccessible(RQVScreen* screen) : RReadOnlyTextAccessible(screen) {}

RQVScreen* RScreenAccessible::Screen() const {
    return static_cast<RQVScreen*>(widget());
}

// What the reader reads is what later changes are told against.
QString RScreenAccessible::Text() const {
    RQVScreen* screen = Screen();
    return *(screen->AnnouncedText = screen->Grid.VisibleText());
}

bool RScreenAccessible::InOrder() const {
    return Screen()->Grid.Active;
}

QAccessible::State RScreenAccessible::state() const {
    QAccessible::State state = RReadOnlyTextAccessible::state();
    state.multiLine = Screen()->Grid.Rows > 1;
    return state;
}

// Where the next character will be written, or the end of the text when that lies beyond.
int RScreenAccessible::cursorPosition() const {
    const RCellGrid& grid = Screen()->Grid;
    const QString text = Text();
    const QStringList lines = text.split(u'\n');
    if (grid.CursorRow >= lines.size())
        return static_cast<int>(text.size());
    qsizetype offset = 0;
    for (int row = 0; row < grid.CursorRow; ++row)
        offset += lines[row].size() + 1;
    return static_cast<int>(offset +
                            std::min<qsizetype>(grid.CursorColumn, lines[grid.CursorRow].size()));
}

QRect RScreenAccessible::characterRect(int offset) const {
    const QPoint cell = CellOfOffset(Text(), offset);
    const QRect area = Screen()->CellArea(cell.y(), cell.x());
    return QRect(Screen()->mapToGlobal(area.topLeft()), area.size());
}

int RScreenAccessible::offsetAtPoint(const QPoint& point) const {
    const RQVScreen* screen = Screen();
    const QPoint local = screen->mapFromGlobal(point);
    const QString text = Text();
    const QStringList lines = text.split(u'\n');
    for (int row = 0, offset = 0; row < lines.size(); offset += lines[row].size() + 1, ++row)
        for (int column = 0; column < lines[row].size(); ++column)
            if (screen->CellArea(row, column).contains(local))
                return offset + column;
    return -1;
}
