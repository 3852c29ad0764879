// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QAbstractButton;

// Presses a button the moment its key is pressed, so that what the player types next
// reaches the panel the key opens rather than the window behind it. (A button's own key
// clicks it a tenth of a second later.) While a question is open over the window, the
// question takes every key and the key presses nothing.
class RShortcutClick : public QObject {
public:
    // Watches button and goes with it.
    explicit RShortcutClick(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
