// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QApplication;
class QCoreApplication;

// What every window of the game expects of the application: its name, the font of the
// windows' layouts,
// and the program icon and desktop entry that the desktop shows beside its windows.
void SetUpApplication(QApplication& application);
// Gives every window of the game the game's icon.
void ShowProgramIcon();

// Whether the program was started as the sound server: its first argument is "/SOUND",
// in any case and with any blanks around it.
bool SoundServerRole(const QStringList& arguments);

// Whether the command line asks for --help or --version. These are answered before the
// game opens its window system, so they work without a display.
bool AsksForInformation(const QStringList& arguments);

// Prints the help, or the version read from the program file as the title window reads
// it, on standard output; returns the program's exit code.
int AnswerInformation(const QCoreApplication& application);

// What the game role takes from its command line: --seed N plays the galaxy of seed N,
// the same one the headless driver plays with that seed.
struct RGameArguments {
    std::optional<std::uint64_t> Seed;
    QString Problem; // empty when the arguments were understood
};
RGameArguments ParseGameArguments(const QStringList& arguments);

// A galaxy's number as a player types it: a whole number, blanks around it allowed.
std::optional<std::uint64_t> GalaxyNumber(const QString& text);
