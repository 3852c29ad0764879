#include "RQuorvex.h"

void RQuorvex::EndMission() {
    // Back to the between-missions state: no commands, empty side screens, an empty sector view.
    for (RCommandButton button : {RCommandButton::Nav, RCommandButton::She, RCommandButton::Pha,
                                  RCommandButton::Tor, RCommandButton::Com})
        Host.SetCommandButtonEnabled(button, false);
    Host.Screen(RScreen::Alert).ClearScreen();
    Host.Screen(RScreen::LongRange).ClearScreen();
    Host.Screen(RScreen::Damage).ClearScreen();
    Host.Screen(RScreen::Status).ClearScreen();
    for (auto& row : SectorCodes)
        row.fill(0);
    Host.SetSectorViewShown(true);
    Host.ActivateSectorView();
    Host.ShowBetweenMissionButtons(true);
}
