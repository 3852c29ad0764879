// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QTimer;
class RCueOutput;
class RQuorvex;

// The efficiency rating window that closes a won mission: a dark, see-through layer over
// the main window with the rating in large type, and the captain's log of the mission
// scrolling up through it like closing credits while the rating music plays. A click on
// the layer or on the log closes it, as do Esc, Return and Space, and a screen reader's
// press.
//
// The layer lies inside the main window rather than in a window of its own: neither a
// window's opacity nor its place is in a Wayland client's hands, and a compositor showed
// such a window opaque or beside the main window. While it shows it takes every click and
// key of the main window, as a modal window would, but for the controls let through.
class TForm5 : public QWidget {
    Q_OBJECT

public:
    // Shows the rating and log of game over owner, the main window, as a layer within it.
    TForm5(const RQuorvex& game, RCueOutput& cues, QWidget& owner);

    // Shows the layer and returns once it has closed.
    void exec();
    // Leaves control of the main window in reach while the layer shows: its key goes
    // through, and the layer has a hole over it, where it shows as it is and takes clicks.
    void LetThrough(QAbstractButton& control);

    QLabel* Label1; // the scrolling captain's log
    QLabel* Label2; // the rating
    QLabel* Label3; // its heading
    QTimer* Timer1; // drives the scrolling
    // The pixels the log moves up at each tick of Timer1; set afresh at every showing.
    int ScrollStep = 2;

    // Moves the log up one step until its bottom is 10 pixels above the window's top.
    void Timer1Timer();

signals:
    void Closed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const RQuorvex& Game;
    RCueOutput& Sound;
    QList<QPointer<QAbstractButton>> ControlsLetThrough;

    void FormShow();
    void FormClose();
    void MakeHoles();
};
