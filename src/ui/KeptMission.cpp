// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The mission in progress kept in a save across runs of the game.
#include "TForm1.h"

#include <QMessageBox>

void TForm1::KeepMissionIn(const QString& path) {
    MissionSave = std::make_unique<RMissionSave>(path);
    // A second copy of the game starts fresh and leaves the first one's save alone.
    if (!MissionSave->Claim())
        MissionSave.reset();
}

// A save that cannot be resumed is set aside with one message, and a fresh game waits.
void TForm1::ResumeKeptMission() {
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
