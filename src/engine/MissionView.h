// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ScreenContents.h"

#include <QString>

#include <array>

// What the window shows of a mission beside the game object's fields, kept with a saved
// mission so that the window looks the same after a restart.
struct RMissionView {
    // The side screens in the order of RScreen, then the message screen.
    std::array<RScreenContents, 5> Screens;
    RScreenContents Message;
    bool SectorViewShown = false;
    bool SectorViewWorking = true;
    int CrewPicture = -1; // one of Crew; -1 while no portrait shows
    QString MapLabel;

    bool operator==(const RMissionView&) const = default;
};
