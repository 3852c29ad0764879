// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QAbstractButton;

// The sound switch's key in every window of the game: the log books and the questions and
// messages that stand over the main window too, where the switch's own key does not reach.
// In the main window the switch's own key does it.
class RMuteKey : public QObject {
public:
    // Watches the whole application for the key of soundSwitch, and goes with it.
    explicit RMuteKey(QAbstractButton& soundSwitch);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton& Switch;
};
