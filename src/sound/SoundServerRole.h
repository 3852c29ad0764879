// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

// The environment variables by which the game tells its sound server the game's process
// id and the private folder where the two talk.
inline constexpr char GamePidVariable[] = "QUORVEX_GAME_PID";
inline constexpr char ConversationFolderVariable[] = "QUORVEX_SOUND_FOLDER";

// Runs the program as the sound server of the game that started it, until that game
// closes its conversation or ends. Returns the exit status.
int RunSoundServer(QCoreApplication& application);
