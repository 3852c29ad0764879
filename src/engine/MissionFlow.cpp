// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"

// Starts a mission and carries it from turn to turn. Step is the shared state: it picks the stage
// where RunMissionFlow enters, and a negative value leads to EndMission. A pass through the stages
// ends in the button update, which either fails a stranded ship or sets Step to wait for the next
// command.
void RQuorvex::NewMission() {
    Host.ShowBetweenMissionButtons(false);
    // The button update later in the flow leaves Nav alone, so it has to be enabled here.
    EnableCommand(RCommandButton::Nav, true);
    MessageScreen->ClearScreen();
    Rating = 0;
    Log.clear();
    Step = Steps::NewMission;
    Host.LinkSoundServer();
    RunMissionFlow();
}

// The step numbers do not give the running order: AfterCommand is 5 but runs before Rescan, which
// is 3.
int RQuorvex::RunMissionFlow() {
    // Each stage continues into the next: entering at a later step skips the earlier stages.
    switch (Step) {
    case Steps::NewMission:
        SetUpMission();
        [[fallthrough]];
    case Steps::NewQuadrant:
        EnterQuadrant();
        [[fallthrough]];
    case Steps::AfterCommand:
        LongRangeScanAndRecord();
        [[fallthrough]];
    case Steps::Rescan:
        ShortRangeScan(1);
        DamageReport();
        [[fallthrough]];
    case Steps::UpdateButtons:
        UpdateButtonsAndTestStranded();
        break;
    default:
        break;
    }
    if (Step < 0)
        EndMission();
    return Step;
}

void RQuorvex::LongRangeScanAndRecord() {
    LongRangeScan();
    // Runs after the scan so that the log includes the codes just recorded; a damaged computer
    // skips the printout, not the recording.
    if (DeviceDamage[Devices::Computer] >= 0)
        WriteGalaxyMap(true);
}

void RQuorvex::UpdateButtonsAndTestStranded() {
    Host.SetNavGlyphDamaged(DeviceDamage[Devices::WarpEngines] < 0);
    EnableCommand(RCommandButton::She, DeviceDamage[Devices::ShieldControl] >= 0);
    EnableCommand(RCommandButton::Pha, DeviceDamage[Devices::PhaserControl] >= 0);
    EnableCommand(RCommandButton::Tor, DeviceDamage[Devices::PhotonTubes] >= 0 && Torpedoes > 0);
    EnableCommand(RCommandButton::Com, DeviceDamage[Devices::Computer] >= 0);

    // Energy 6 with shields 4 is stranded in any case; energy 8 with shields 200 only while shield
    // control is damaged.
    const bool stranded =
        Shields + Energy <= 10 || (Energy <= 10 && DeviceDamage[Devices::ShieldControl] < 0);
    if (stranded) {
        Report(QStringLiteral("** FATAL ERROR **"), Colours::Red, false, true);
        for (const char* line :
             {"YOU'VE JUST STRANDED YOUR SHIP IN SPACE!!",
              "YOU HAVE INSUFFICIENT MANEUVERING ENERGY,",
              "AND SHIELD CONTROL IS PRESENTLY INCAPABLE OF", "CROSS-CIRCUITING TO ENGINE ROOM!"})
            Report(QString::fromLatin1(line), Colours::White, false, true);
        Step = Steps::MissionFailed;
    } else if (Step >= 0) {
        // A negative Step is left alone, so that RunMissionFlow still ends the mission.
        Step = Steps::WaitingForCommand;
    }
}

// A command must leave Step at 1 or above to continue; 0 ends the mission just as a negative value
// does.
void RQuorvex::FinishCommand() {
    if (Step < 1)
        EndMission();
    else
        RunMissionFlow();
}
