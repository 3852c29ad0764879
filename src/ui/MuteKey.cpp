// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MuteKey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

RMuteKey::RMuteKey(QAbstractButton& soundSwitch) : QObject(&soundSwitch), Switch(soundSwitch) {
    qApp->installEventFilter(this);
}

bool RMuteKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    // In the switch's own window its shortcut already answers the key, and a second toggle here
    // would undo the first.
    if (!widget || widget->window() == Switch.window() || !Switch.isEnabled())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (QKeySequence(key->keyCombination()) != Switch.shortcut())
        return false;
    Switch.toggle();
    // The key stops here, so the window that has the focus does not act on it too.
    return true;
}
