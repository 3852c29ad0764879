// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TComPanelSlider.h"

#include "CrewPicture.h"
#include "DesignLayout.h"

#include <QWidget>

namespace {
constexpr int StepPixels = 5;
} // namespace

TComPanelSlider::TComPanelSlider(QWidget* bottomPanel, RCrewPictureBox* crewBox,
                                 RDesignLayout& layout, int stepMilliseconds)
    : BottomPanel(bottomPanel), CrewBox(crewBox), Layout(layout),
      StepMilliseconds(stepMilliseconds) {}

template <typename Change> bool TComPanelSlider::OnWindowThread(Change change) {
    if (isInterruptionRequested())
        return false;
    // Blocks until the window's thread has run change, so a lambda may capture run()'s locals by
    // reference. Calling this from the window's own thread would deadlock.
    QMetaObject::invokeMethod(BottomPanel, change, Qt::BlockingQueuedConnection);
    return true;
}

int TComPanelSlider::BottomRight() const {
    // QRect::right() is x + width - 1, so the 1 gives the edge just past the panel.
    return Layout.DesignGeometry(*BottomPanel).right() + 1;
}

void TComPanelSlider::Begin() {
    BottomPanel->setEnabled(false);
    // Visibility picks the direction once, so TargetPanel must be set before this call, and this
    // call must come before start().
    Closing = TargetPanel->isVisible();
    if (!Closing) {
        CrewBox->CrewPictureShown = false;
        TargetPanel->show();
    }
}

void TComPanelSlider::run() {
    bool moved = true;
    while (moved) {
        const bool going = OnWindowThread([&] {
            const QRect panel = Layout.DesignGeometry(*TargetPanel);
            const int left = panel.x();
            // With the edge at 600 and a panel 200 wide, opening runs from 400 to 595, where 600 >
            // 600 fails; closing runs back to 400.
            if (Closing)
                moved = BottomRight() - panel.width() < left;
            else
                moved = BottomRight() > left + StepPixels;
            if (moved)
                Layout.Move(*TargetPanel, {left + (Closing ? -StepPixels : StepPixels), panel.y()});
        });
        if (!going)
            return;
        if (moved)
            msleep(StepMilliseconds);
    }

    OnWindowThread([&] {
        if (Closing)
            TargetPanel->hide();
        BottomPanel->setEnabled(true);
        CrewBox->repaint();
    });
}
