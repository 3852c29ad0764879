// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The mission in progress kept in a save across runs of the game.
#include "TForm1.h"

#include <QMessageBox>

void TForm1::KeepMissionIn(const QString& path) {
    MissionSave = std::make_unique<RMissionSave>(path);
    // A second copy of the game starts fresh and leaves the first one's save alone.
    if (!MissionSave->Claim()) {
        MissionSave.reset();
        MissionKeptElsewhere = true;
    }
}

// A save that cannot be resumed is set aside with one message, and a fresh game waits. A
// second copy says that it keeps nothing, or its player would lose a mission unawares.
void TForm1::ResumeKeptMission() {
    if (MissionKeptElsewhere)
        QMessageBox::information(
            this, QStringLiteral("Quorvex"),
            QStringLiteral("Another copy of Quorvex is running and keeps the mission in progress. "
                           "A mission played in this window is not kept when it closes."));
    if (!MissionSave)
        return;
    const RMissionSaveRead read = MissionSave->Read();
    if (read.Missing)
        return;
    QString why = read.Problem;
    if (why.isEmpty())
        why = Game->ResumeSavedMission(read.Bytes);
    if (!why.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Quorvex"), MissionSave->SetAside(why));
        return;
    }
    // The save brought the galaxy's number back with its draws.
    MissionStarted = true;
    ShowGalaxy();
}

void TForm1::KeepMission() {
    if (!MissionSave || Game->Step != Steps::WaitingForCommand)
        return;
    const QString problem = MissionSave->Write(Game->SavedMission());
    // Told once: a full disk would otherwise ask after every command.
    if (!problem.isEmpty() && !std::exchange(MissionSaveProblemShown, true))
        QMessageBox::warning(this, QStringLiteral("Quorvex"), problem);
}

// The way out of a kept mission, which would otherwise come back at every start: uncounted,
// as closing the game left a mission before missions were kept.
void TForm1::AskToAbandonMission() {
    if (BetweenMissions() || Game->Step != Steps::WaitingForCommand || Sliding())
        return;
    if (QMessageBox::question(this, QStringLiteral("Quorvex"),
                              QStringLiteral("Abandon this mission?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    for (const RCommandPanel& open : CommandPanels())
        if (open.Panel->isVisible())
            open.Opener->click();
    Game->AbandonMission();
    if (MissionSave)
        if (const QString problem = MissionSave->Remove(); !problem.isEmpty())
            QMessageBox::warning(this, QStringLiteral("Quorvex"), problem);
    Button5->setFocus(Qt::OtherFocusReason);
}
