// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MuteKey.h"
#include "ShortcutClick.h"
#include "TForm1.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>

#include <utility>

namespace {

// A button's key, given with what the button does.
void SetKey(QAbstractButton* button, const QKeySequence& key, const QString& purpose) {
    button->setShortcut(key);
    new RShortcutClick(button);
    button->setToolTip(
        QStringLiteral("%1 (%2)").arg(purpose, key.toString(QKeySequence::NativeText)));
}

} // namespace

// Every command has a key, so that a mission can be played without the mouse; Tab goes
// through the controls as they lie, top to bottom and left to right.
void TForm1::SetUpKeyboard() {
    SetKey(BitBtn1, QKeySequence(Qt::ALT | Qt::Key_N), QStringLiteral("Navigation"));
    SetKey(BitBtn2, QKeySequence(Qt::ALT | Qt::Key_S), QStringLiteral("Shields"));
    SetKey(BitBtn3, QKeySequence(Qt::ALT | Qt::Key_P), QStringLiteral("Phasers"));
    SetKey(BitBtn4, QKeySequence(Qt::ALT | Qt::Key_T), QStringLiteral("Photon torpedoes"));
    SetKey(BitBtn5, QKeySequence(Qt::ALT | Qt::Key_C),
           QStringLiteral("Library computer; Ctrl+Tab and Ctrl+Shift+Tab turn its pages"));
    SetKey(SpeedButton1, QKeySequence(Qt::ALT | Qt::Key_L), QStringLiteral("Captain's log"));
    SetKey(Button5, QKeySequence::New,
           QStringLiteral("Start a new mission; with Shift (Ctrl+Shift+N), in a galaxy you name. "
                          "During a mission the same keys abandon it"));
    // During a mission "New Mission" is hidden, and its keys offer to abandon the mission.
    AbandonKey = new QShortcut(QKeySequence::New, this);
    AbandonKey->setEnabled(false);
    connect(AbandonKey, &QShortcut::activated, this, &TForm1::AskToAbandonMission);
    auto* const namedGalaxy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), this);
    connect(namedGalaxy, &QShortcut::activated, this, [this] {
        if (BetweenMissions())
            AskForGalaxy();
        else
            AskToAbandonMission();
    });
    SetKey(Button6, QKeySequence(Qt::Key_F1), QStringLiteral("Explain the game, page by page"));
    SetKey(SoundButton, QKeySequence(Qt::ALT | Qt::Key_M), QStringLiteral("Sound on or off"));
    new RMuteKey(*SoundButton);

    const QList<QWidget*> order = {
        Button5,      Button6,      BitBtn1,      BitBtn2,      BitBtn3,     BitBtn4,      BitBtn5,
        SoundButton,  SpeedButton1, LabeledEdit1, LabeledEdit2, Button1,     LabeledEdit3, Button2,
        LabeledEdit4, Button3,      LabeledEdit5, Button4,      PageControl1};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Return presses the open panel's "Enter" wherever the focus is; Esc slides the open
// panel away, or with none open leaves full screen. An edit box passes both keys on to
// here. F11 goes to full screen and back.
void TForm1::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    if (event->key() == Qt::Key_F11) {
        ToggleFullScreen(*this);
        return;
    }
    if (!enter && !escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (PanelOpening && PanelSliding(PanelOpening)) {
        HoldKey(*event);
        return;
    }
    const auto panels = CommandPanels();
    const bool anyOpen = AnyPanelShown();
    if (escape && !anyOpen && isFullScreen()) {
        LeaveFullScreen(*this);
        return;
    }
    for (const RCommandPanel& open : panels) {
        if (!PanelOpen(open.Panel))
            continue;
        if (escape)
            open.Opener->click();
        else if (open.Enter)
            open.Enter->click();
    }
}

// While a Return or Esc waits for its panel to open, the keys typed after it wait behind it.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && !HeldKeys.empty())
        if (const auto* widget = qobject_cast<QWidget*>(watched);
            widget && widget->window() == this) {
            HoldKey(*static_cast<QKeyEvent*>(event));
            return true;
        }
    return QWidget::eventFilter(watched, event);
}

void TForm1::HoldKey(const QKeyEvent& event) {
    if (HeldKeys.empty())
        qApp->installEventFilter(this);
    HeldKeys.emplace_back(static_cast<QKeyEvent*>(event.clone()));
}

// The keys held while a panel slid open, sent again as if typed now. One of them may open
// another panel, whose slide then holds those after it.
void TForm1::ReplayHeldKeys() {
    if (HeldKeys.empty())
        return;
    qApp->removeEventFilter(this);
    const std::vector<std::unique_ptr<QKeyEvent>> keys = std::exchange(HeldKeys, {});
    for (const std::unique_ptr<QKeyEvent>& key : keys)
        QCoreApplication::sendEvent(focusWidget() ? focusWidget() : this, key.get());
}

// A panel takes the keys in its first box as it starts to open, its text ready to be
// typed over, so that nothing typed during the slide is lost; the slide's end leaves
// what the player typed alone.
void TForm1::FocusOpeningPanel(QWidget* panel) {
    for (const RCommandPanel& opened : CommandPanels()) {
        if (opened.Panel != panel)
            continue;
        opened.FirstBox->setFocus(Qt::TabFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(opened.FirstBox))
            edit->selectAll();
    }
}
