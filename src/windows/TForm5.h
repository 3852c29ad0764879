// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLabel;
class QTimer;
class RCueOutput;
class RQuorvex;

// The efficiency rating window that closes a won mission: a dark, see-through layer over
// the main window with the rating in large type, and the captain's log of the mission
// scrolling up through it like closing credits while the rating music plays. A click on
// the layer or on the log closes it, as do Esc, Return and Space, and a screen reader's
// press.
class TForm5 : public QDialog {
    Q_OBJECT

public:
    // Shows the rating and log of game over owner, the main window.
    TForm5(const RQuorvex& game, RCueOutput& cues, QWidget& owner);

    QLabel* Label1; // the scrolling captain's log
    QLabel* Label2; // the rating
    QLabel* Label3; // its heading
    QTimer* Timer1; // drives the scrolling
    // The pixels the log moves up at each tick of Timer1; set afresh at every showing.
    int ScrollStep = 2;

    // Moves the log up one step until its bottom is 10 pixels above the window's top.
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const RQuorvex& Game;
    RCueOutput& Sound;

    void FormShow();
    void FormClose();
};
