// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

// Gives a widget the click that labels and windows lack: a press and release of the left
// button on it. The widget keeps the press, so its parent never sees it.
class RClickFilter : public QObject {
    Q_OBJECT

public:
    // Watches widget and goes with it.
    explicit RClickFilter(QWidget* widget);

signals:
    void Clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Pressed = false;
};
