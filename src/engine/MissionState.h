// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MissionView.h"

#include <QByteArray>
#include <QString>

class RQuorvex;
class RRandomSource;

// A saved mission: the game object's fields, the random source and what the window
// shows, in a versioned binary form of the game's own.

// The save of a game that waits for a command.
QByteArray MissionStateBytes(const RQuorvex& game, const RRandomSource& random);

struct RMissionRead {
    QString Problem; // empty when the save was taken
    RMissionView View;
};

// Checks every value of a save before it stores any; a refused save leaves the game and
// the random source as they were. Problem says why, in words for the player: "it is not a
// saved mission", "it is damaged", "a newer version of the game saved it".
RMissionRead ReadMissionState(const QByteArray& bytes, RQuorvex& game, RRandomSource& random);
