// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

#include <QString>

// What the game can do with a character-cell screen: teletype-style writing with
// wrap and scroll, and switching between working and out of order.
class RTextScreen {
public:
    virtual ~RTextScreen() = default;

    virtual void WriteText(const QString& text, RColour colour, bool highlight = false) = 0;
    virtual void WriteLine(const QString& text, RColour colour, bool highlight = false) = 0;
    virtual void ScrollUp() = 0;
    virtual void ClearScreen() = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};
