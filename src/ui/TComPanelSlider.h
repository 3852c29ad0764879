// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QThread>

class QWidget;
class RDesignLayout;

// Slides one command panel out from behind the bottom panel, or back behind it, in steps
// of 5 pixels at scale 1 (10 ms apart in the game), shown at the window's scale. The waiting
// happens on this thread; every change to a control is carried out on the window's thread, and
// shown before the next wait.
class TComPanelSlider : public QThread {
public:
    // bottomPanel is Panel2, along whose right edge the panels slide; crewBox is the crew
    // picture, which a panel that opens takes away; stepMilliseconds is the wait between
    // two steps; layout places the panel.
    TComPanelSlider(QWidget* bottomPanel, class RCrewPictureBox* crewBox, RDesignLayout& layout,
                    int stepMilliseconds);

    QWidget* TargetPanel = nullptr;

    // Takes the slide's first step at once, on the window's thread: the bottom panel's
    // buttons go off and a panel that opens shows, before anything the player types next
    // arrives. start() then moves it.
    void Begin();

protected:
    void run() override;

private:
    QWidget* const BottomPanel;
    RCrewPictureBox* const CrewBox;
    RDesignLayout& Layout;
    const int StepMilliseconds;
    bool Closing = false;

    // Runs change on the window's thread and waits until it is done; false once the
    // window has asked the slide to stop.
    template <typename Change> bool OnWindowThread(Change change);
    int BottomRight() const;
};
