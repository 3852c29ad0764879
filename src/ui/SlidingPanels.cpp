// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command panels in the window: their buttons slide them out and back, fill them from
// the game as they open, and hand their "Enter" to the game.
#include "TComPanelSlider.h"
#include "TForm1.h"

#include <QCoreApplication>

#include <algorithm>

void TForm1::BitBtn1Click() {
    TogglePanel(Panel1, &TForm1::FillNavigationPanel);
}

void TForm1::BitBtn2Click() {
    TogglePanel(Panel4, &TForm1::FillShieldPanel);
}

void TForm1::BitBtn3Click() {
    if (Game->PhaserPanelOpens())
        TogglePanel(Panel5, &TForm1::FillPhaserPanel);
}

void TForm1::BitBtn4Click() {
    TogglePanel(Panel6, &TForm1::FillTorpedoPanel);
}

void TForm1::BitBtn5Click() {
    TogglePanel(Panel7, &TForm1::FillLibraryComputer);
}

std::array<TForm1::RCommandPanel, 5> TForm1::CommandPanels() const {
    return {{{Panel1, Panel1Title, BitBtn1, Button1, LabeledEdit1},
             {Panel4, Panel4Title, BitBtn2, Button2, LabeledEdit3},
             {Panel5, Panel5Title, BitBtn3, Button3, LabeledEdit4},
             {Panel6, Panel6Title, BitBtn4, Button4, LabeledEdit5},
             {Panel7, Panel7Title, BitBtn5, nullptr, PageControl1}}};
}

// A panel that is still sliding takes no new slide: two slides of one panel would fight
// over it for ever.
void TForm1::TogglePanel(QWidget* panel, void (TForm1::*fill)()) {
    if (PanelSliding(panel))
        return;
    for (const RCommandPanel& other : CommandPanels())
        if (other.Panel != panel && other.Panel->isVisible())
            other.Opener->click();
    const bool opening = !panel->isVisible();
    if (opening)
        (this->*fill)();
    Slide(panel);
    if (opening)
        FocusOpeningPanel(panel);
}

// The keys go back to the button of a panel that has slid shut, where they can do no harm:
// left in the panel's box, they would go on typing into a panel out of sight. (The buttons
// take no focus while a slide runs.)
void TForm1::FocusClosedPanelsButton(QWidget* panel) {
    for (const RCommandPanel& closed : CommandPanels())
        if (closed.Panel == panel && panel->isAncestorOf(focusWidget()))
            closed.Opener->setFocus(Qt::OtherFocusReason);
}

void TForm1::FillNavigationPanel() {
    const RNavigationPanel fill = Game->OpenNavigationPanel();
    LabeledEdit1->setText(fill.Course);
    LabeledEdit2->setText(fill.Warp);
}

void TForm1::FillShieldPanel() {
    const RShieldPanel fill = Game->ShieldPanel();
    Label3->setText(fill.EnergyAvailable);
    LabeledEdit3->setText(fill.Units);
}

void TForm1::FillPhaserPanel() {
    Label5->setText(Game->PhaserPanel());
}

void TForm1::FillTorpedoPanel() {
    LabeledEdit5->setText(Game->OpenTorpedoPanel());
}

// An "Enter" closes its panel as the player would, through the panel's command button.
void TForm1::ClosePanel(RCommandButton panel) {
    switch (panel) {
    case RCommandButton::Nav:
        BitBtn1Click();
        break;
    case RCommandButton::She:
        BitBtn2Click();
        break;
    case RCommandButton::Pha:
        BitBtn3Click();
        break;
    case RCommandButton::Tor:
        BitBtn4Click();
        break;
    case RCommandButton::Com:
        BitBtn5Click();
        break;
    }
}

// An "Enter" counts only on a panel that has finished opening; once it has run its
// command the panel slides away, and a second press on the way finds it sliding.
void TForm1::Button1Click() {
    if (PanelOpen(Panel1) && Game->NavigationEnter(LabeledEdit1->text(), LabeledEdit2->text()))
        KeepMission();
}

void TForm1::Button2Click() {
    if (PanelOpen(Panel4) && Game->ShieldEnter(LabeledEdit3->text()))
        KeepMission();
}

void TForm1::Button3Click() {
    if (PanelOpen(Panel5) && Game->PhaserEnter(LabeledEdit4->text()))
        KeepMission();
}

void TForm1::Button4Click() {
    if (PanelOpen(Panel6) && Game->TorpedoEnter(LabeledEdit5->text()))
        KeepMission();
}

bool TForm1::AnyPanelShown() const {
    const auto panels = CommandPanels();
    return std::any_of(panels.begin(), panels.end(),
                       [](const RCommandPanel& panel) { return panel.Panel->isVisible(); });
}

bool TForm1::PanelOpen(const QWidget* panel) const {
    return panel->isVisible() && !PanelSliding(panel);
}

void TForm1::Slide(QWidget* panel) {
    Slides.removeIf([](const QPointer<TComPanelSlider>& ended) { return ended.isNull(); });
    const bool closing = panel->isVisible();
    auto* slider = new TComPanelSlider(Panel2, PaintBox2, *Layout, SlideStepMilliseconds);
    slider->TargetPanel = panel;
    connect(slider, &QThread::finished, slider, &QObject::deleteLater);
    if (closing) {
        connect(slider, &QThread::finished, this,
                [this, panel] { FocusClosedPanelsButton(panel); });
    } else {
        PanelOpening = panel;
        // The slide's thread still runs as it says it has finished: the panel counts as
        // open once it has ended (or once it has been deleted, which it must have ended for).
        connect(slider, &QThread::finished, this, [this, panel, slide = QPointer(slider)] {
            if (slide)
                slide->wait();
            if (PanelOpening == panel)
                PanelOpening = nullptr;
            ReplayHeldKeys();
        });
    }
    Slides.append(slider);
    slider->Begin();
    slider->start();
}

bool TForm1::PanelSliding(const QWidget* panel) const {
    for (const QPointer<TComPanelSlider>& slider : Slides)
        if (slider && slider->isRunning() && slider->TargetPanel == panel)
            return true;
    return false;
}

bool TForm1::Sliding() const {
    if (!HeldKeys.empty())
        return true;
    for (const QPointer<TComPanelSlider>& slider : Slides)
        if (slider && slider->isRunning())
            return true;
    return false;
}

// Stops the slides that still run. A slide may be waiting for its step to run on this
// thread, so the waiting steps are let through until every slide has ended.
void TForm1::StopSlides() {
    for (const QPointer<TComPanelSlider>& slider : Slides)
        if (slider)
            slider->requestInterruption();
    while (Sliding()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QThread::msleep(1);
    }
    for (const QPointer<TComPanelSlider>& slider : Slides)
        delete slider.data();
    Slides.clear();
}
