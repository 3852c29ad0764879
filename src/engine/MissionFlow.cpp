#include "RQuorvex.h"

void RQuorvex::NewMission() {
    Host.ShowBetweenMissionButtons(false);
    EnableCommand(RCommandButton::Nav, true);
    MessageScreen->ClearScreen();
    Rating = 0;
    Log.clear();
    Step = 1;
    Host.LinkSoundServer();
    RunMissionFlow();
}

int RQuorvex::RunMissionFlow() {
    // Each stage continues into the next: entering at a later step skips the earlier stages.
    switch (Step) {
    case 1:
        SetUpMission();
        [[fallthrough]];
    case 2:
        EnterQuadrant();
        [[fallthrough]];
    case 5:
        LongRangeScanAndRecord();
        [[fallthrough]];
    case 3:
        ShortRangeScan(1);
        DamageReport();
        [[fallthrough]];
    case 4:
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
    if (DeviceDamage[7] >= 0)
        WriteGalaxyMap(true);
}

void RQuorvex::UpdateButtonsAndTestStranded() {
    Host.SetNavGlyphDamaged(DeviceDamage[0] < 0);
    EnableCommand(RCommandButton::She, DeviceDamage[6] >= 0);
    EnableCommand(RCommandButton::Pha, DeviceDamage[3] >= 0);
    EnableCommand(RCommandButton::Tor, DeviceDamage[4] >= 0 && Torpedoes > 0);
    EnableCommand(RCommandButton::Com, DeviceDamage[7] >= 0);

    const bool stranded = Shields + Energy <= 10 || (Energy <= 10 && DeviceDamage[6] < 0);
    if (stranded) {
        Report(QStringLiteral("** FATAL ERROR **"), Colours::Red, false, true);
        for (const char* line :
             {"YOU'VE JUST STRANDED YOUR SHIP IN SPACE!!",
              "YOU HAVE INSUFFICIENT MANEUVERING ENERGY,",
              "AND SHIELD CONTROL IS PRESENTLY INCAPABLE OF", "CROSS-CIRCUITING TO ENGINE ROOM!"})
            Report(QString::fromLatin1(line), Colours::White, false, true);
        Step = -3;
    } else if (Step >= 0) {
        Step = 0;
    }
}

void RQuorvex::FinishCommand() {
    if (Step < 1)
        EndMission();
    else
        RunMissionFlow();
}
