// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShortcutClick.h"

#include <QAbstractButton>
#include <QApplication>
#include <QShortcutEvent>

#include <algorithm>

namespace {

// A modal window is open: a question, a message or one of the game's own windows. One
// shown inside a window shrunk to fit the screen is no active modal widget to Qt, so the
// windows are looked at themselves.
bool QuestionOpen() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->isVisible() && window->isModal();
    });
}

} // namespace

RShortcutClick::RShortcutClick(QAbstractButton* button) : QObject(button) {
    button->installEventFilter(this);
}

bool RShortcutClick::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Shortcut)
        return false;
    // Not even the focus may move while a question waits for its answer.
    if (QuestionOpen())
        return true;
    if (static_cast<QShortcutEvent*>(event)->isAmbiguous())
        return false;
    static_cast<QAbstractButton*>(watched)->click();
    return true;
}
