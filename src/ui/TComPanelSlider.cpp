#include "TComPanelSlider.h"

#include "CrewPicture.h"

#include <QWidget>

namespace {
constexpr int StepPixels = 5;
} // namespace

TComPanelSlider::TComPanelSlider(QWidget* bottomPanel, RCrewPictureBox* crewBox,
                                 int stepMilliseconds)
    : BottomPanel(bottomPanel), CrewBox(crewBox), StepMilliseconds(stepMilliseconds) {}

template <typename Change> bool TComPanelSlider::OnWindowThread(Change change) {
    if (isInterruptionRequested())
        return false;
    QMetaObject::invokeMethod(BottomPanel, change, Qt::BlockingQueuedConnection);
    return true;
}

int TComPanelSlider::BottomRight() const {
    return BottomPanel->x() + BottomPanel->width();
}

void TComPanelSlider::Begin() {
    BottomPanel->setEnabled(false);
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
            const int left = TargetPanel->x();
            if (Closing)
                moved = BottomRight() - TargetPanel->width() < left;
            else
                moved = BottomRight() > left + StepPixels;
            if (moved)
                TargetPanel->move(left + (Closing ? -StepPixels : StepPixels), TargetPanel->y());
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
