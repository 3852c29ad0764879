// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClickFilter.h"

#include <QMouseEvent>
#include <QWidget>

#include <utility>

RClickFilter::RClickFilter(QWidget* widget) : QObject(widget) {
    widget->installEventFilter(this);
}

bool RClickFilter::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (!press && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (press) {
        Pressed = true;
        return true;
    }
    // A press dragged off the widget before its release is no click.
    const bool inside =
        static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
    if (std::exchange(Pressed, false) && inside)
        emit Clicked();
    return true;
}
