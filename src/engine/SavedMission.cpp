// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A mission saved while it waits for a command, and resumed in another run of the game.
#include "MissionState.h"
#include "RQuorvex.h"
#include "SideScreens.h"

QByteArray RQuorvex::SavedMission() const {
    if (Step != Steps::WaitingForCommand)
        return {};
    return MissionStateBytes(*this, Randomness);
}

QString RQuorvex::ResumeSavedMission(const QByteArray& bytes) {
    const RMissionRead read = ReadMissionState(bytes, *this, Randomness);
    if (!read.Problem.isEmpty())
        return read.Problem;
    Host.ShowMissionView(read.View);
    Host.ShowBetweenMissionButtons(false);
    for (RCommandButton button : {RCommandButton::Nav, RCommandButton::She, RCommandButton::Pha,
                                  RCommandButton::Tor, RCommandButton::Com})
        Host.SetCommandButtonEnabled(button, CommandEnabled(button));
    Host.SetNavGlyphDamaged(DeviceDamage[Devices::WarpEngines] < 0);
    Host.LinkSoundServer();
    Host.SendSoundState(Condition == RedCondition ? SoundStates::RedAlert : SoundStates::ShipHum);
    return {};
}
