#pragma once

class QCoreApplication;

// The environment variable by which the game tells its sound server its process id.
inline constexpr char GamePidVariable[] = "QUORVEX_GAME_PID";

// Runs the program as the sound server of the game that started it, until that game
// closes its conversation or ends. Returns the exit status.
int RunSoundServer(QCoreApplication& application);
