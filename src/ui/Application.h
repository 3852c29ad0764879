#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QApplication;

// What every window of the game expects of the application: its name and the design font.
void SetUpApplication(QApplication& application);

// Whether the program was started as the sound server: its first argument is "/SOUND",
// in any case and with any blanks around it.
bool SoundServerRole(const QStringList& arguments);

// What the game role takes from its command line: --seed N plays the galaxy of seed N,
// the same one the headless driver plays with that seed.
struct RGameArguments {
    std::optional<std::uint64_t> Seed;
    QString Problem; // empty when the arguments were understood
};
RGameArguments ParseGameArguments(const QStringList& arguments);
