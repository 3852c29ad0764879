// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ReadOnlyTextAccessible.h"

class RQVScreen;

// What a screen reader sees of a character-cell screen: static, read-only text, one line
// per row, named by the window after the screen's purpose, with the cursor where the next
// character will be written and each character on its cell. Out of order, its description
// says so; the text under the hatch still reads.
class RScreenAccessible : public RReadOnlyTextAccessible {
public:
    explicit RScreenAccessible(RQVScreen* screen);

    QAccessible::State state() const override;
    int cursorPosition() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

protected:
    QString Text() const override;
    bool InOrder() const override;

private:
    RQVScreen* Screen() const;
};
