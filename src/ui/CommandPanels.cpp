/*
 * Opens, fills and closes the command panels of the main window and hands their input to the game.
 * An opening button goes through TogglePanel, which closes the other open panels, fills the one
 * asked for and slides it. A command button has the game check the typed text first, then closes
 * its panel through the same toggle, and only then gives the order. Each slide runs on a thread of
 * its own, kept in Slides so that StopSlides can end it.
 */
#include "TComPanelSlider.h"
#include "TForm1.h"
#include "TextFormat.h"

#include <QCoreApplication>

#include <cmath>

void TForm1::BitBtn1Click() {
    TogglePanel(Panel1, &TForm1::FillNavigationPanel);
}

void TForm1::BitBtn2Click() {
    TogglePanel(Panel4, &TForm1::FillShieldPanel);
}

// The game is asked at each click, so also when Button3Click comes through here to close the
// panel.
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

void TForm1::TogglePanel(QWidget* panel, void (TForm1::*fill)()) {
    const std::pair<QWidget*, QToolButton*> panels[] = {{Panel1, BitBtn1},
                                                        {Panel4, BitBtn2},
                                                        {Panel5, BitBtn3},
                                                        {Panel6, BitBtn4},
                                                        {Panel7, BitBtn5}};
    // Others close through their own buttons, which brings a nested call here. With Panel1 open, a
    // click on BitBtn2 first clicks BitBtn1, then fills and slides Panel4.
    for (auto [other, button] : panels)
        if (other != panel && other->isVisible())
            button->click();
    // Filled only on the way in: a fill can use up the accepted course, which a closing panel must
    // not do.
    if (!panel->isVisible())
        (this->*fill)();
    Slide(panel);
}

void TForm1::FillNavigationPanel() {
    LabeledEdit1->setText(Game->AcceptedCourse);
    LabeledEdit2->setText(Game->AcceptedWarp);
    // The accepted course is offered once; the next opening finds empty boxes unless another was
    // accepted.
    Game->AcceptedCourse.clear();
    Game->AcceptedWarp.clear();
}

void TForm1::FillShieldPanel() {
    Label3->setText(Fmt("ENERGY AVAILABLE = %6.1f", Game->Energy + Game->Shields));
    LabeledEdit3->setText(QString::number(static_cast<int>(std::trunc(Game->Shields))));
}

void TForm1::FillPhaserPanel() {
    QString text;
    if (Game->DeviceDamage[7] < 0)
        text = QStringLiteral("COMPUTER FAILURE HAMPERS ACCURACY\n");
    Label5->setText(text + QStringLiteral("PHASES LOCKED ON TARGET;\n") +
                    Fmt("ENERGY AVAILABLE = %6.1f", Game->Energy));
}

void TForm1::FillTorpedoPanel() {
    LabeledEdit5->setText(Game->AcceptedCourse);
    Game->AcceptedCourse.clear();
    // The warp is dropped along with the course, so it cannot turn up later in the navigation
    // panel without it.
    Game->AcceptedWarp.clear();
}

void TForm1::Button1Click() {
    const std::optional<RNavigationOrder> order =
        Game->NavigationCommandInput(LabeledEdit1->text(), LabeledEdit2->text());
    // Refused input leaves the panel open with its text, and no command runs.
    if (!order)
        return;
    BitBtn1Click();
    Game->Navigate(order->Course, order->Warp);
    Game->FinishCommand();
}

void TForm1::Button3Click() {
    const std::optional<double> units = Game->PhaserCommandInput(LabeledEdit4->text());
    if (!units)
        return;
    BitBtn3Click();
    Game->FirePhasers(*units);
    Game->FinishCommand();
}

void TForm1::Button4Click() {
    const std::optional<double> course = Game->TorpedoCommandInput(LabeledEdit5->text());
    if (!course)
        return;
    BitBtn4Click();
    Game->FireTorpedo(*course);
    Game->FinishCommand();
}

void TForm1::Button2Click() {
    const std::optional<double> units = Game->ShieldCommandInput(LabeledEdit3->text());
    if (!units)
        return;
    BitBtn2Click();
    Game->SetShields(*units);
    Game->RunMissionFlow();
}

void TForm1::Slide(QWidget* panel) {
    auto* slider = new TComPanelSlider(Panel2, PaintBox2);
    // The target must be set before start(), as the thread may use it at once.
    slider->TargetPanel = panel;
    // A finished slide deletes itself and its entry in Slides turns null, hence the null checks
    // below.
    connect(slider, &QThread::finished, slider, &QObject::deleteLater);
    Slides.append(slider);
    slider->start();
}

bool TForm1::Sliding() const {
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
        // Only queued calls are delivered, not clicks or repaints, so no new command can start
        // from player input during the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QThread::msleep(1);
    }
    for (const QPointer<TComPanelSlider>& slider : Slides)
        delete slider.data();
    Slides.clear();
}
