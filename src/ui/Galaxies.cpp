// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "TForm1.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>

void TForm1::Button5Click() {
    if (QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)) {
        AskForGalaxy();
        return;
    }
    std::optional<std::uint64_t> galaxy = Random.Galaxy();
    if (galaxy && MissionStarted)
        galaxy = RSeededRandom::ClockGalaxy();
    StartMission(galaxy);
}

// Asks until the answer is a galaxy or the player cancels; a wrong answer comes back as it
// was typed, to be mended.
void TForm1::AskForGalaxy() {
    QString text = Random.Galaxy() ? QString::number(*Random.Galaxy()) : QString();
    for (;;) {
        bool asked = false;
        text =
            QInputDialog::getText(this, QStringLiteral("Quorvex"), QStringLiteral("Galaxy number:"),
                                  QLineEdit::Normal, text, &asked);
        if (!asked)
            return;
        if (const std::optional<std::uint64_t> galaxy = GalaxyNumber(text)) {
            StartMission(galaxy);
            return;
        }
        QMessageBox::warning(this, QStringLiteral("Quorvex"),
                             QStringLiteral("The galaxy number must be a whole number: ") + text);
    }
}

void TForm1::StartMission(std::optional<std::uint64_t> galaxy) {
    if (galaxy)
        Random.StartGalaxy(*galaxy);
    ShowGalaxy();
    MissionStarted = true;
    // The library computer's galactic course was the last mission's, from where its ship was.
    Edit1->clear();
    Edit2->clear();
    Label16->clear();
    Game->NewMission();
    KeepMission();
    // "New Mission" has hidden itself: the keys go to the first command, not to whatever
    // control comes next, which was the sound switch.
    BitBtn1->setFocus(Qt::OtherFocusReason);
}

// The title names the galaxy, so that a player can tell a friend; it keeps naming it after
// the mission's end, until the next mission starts.
void TForm1::ShowGalaxy() {
    if (const std::optional<std::uint64_t> galaxy = Random.Galaxy())
        setWindowTitle(QStringLiteral("%1 - Galaxy %2").arg(DesignTitle).arg(*galaxy));
}
