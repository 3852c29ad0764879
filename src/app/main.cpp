// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "DesktopSound.h"
#include "SoundServerRole.h"
#include "TForm1.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QStandardPaths>

#include <cstdio>
#include <optional>

// Runs the program in one of three ways, chosen from the command line: as the sound server, as a
// short answer to a help or version request, or as the game window. The first two are tested on
// the raw arguments before a QApplication exists, since creating one needs a display. Each path
// makes its own single application object.
int main(int argc, char** argv) {
    const QStringList commandLine(argv, argv + argc);
    // The sound server shows no window and needs no display.
    if (SoundServerRole(commandLine)) {
        QCoreApplication application(argc, argv);
        return RunSoundServer(application);
    }
    // Neither do the help and the version.
    if (AsksForInformation(commandLine)) {
        QCoreApplication application(argc, argv);
        return AnswerInformation(application);
    }
    QApplication application(argc, argv);
    // Qt has already taken out the options it handles itself, such as -platform.
    const RGameArguments arguments = ParseGameArguments(application.arguments());
    if (!arguments.Problem.isEmpty()) {
        std::fprintf(stderr, "quorvex: %s\n", qPrintable(arguments.Problem));
        return 2;
    }
    SetUpApplication(application);
    // The random source and the sound are declared before the window that uses them, so they
    // outlive it.
    RSeededRandom random(arguments.Seed ? *arguments.Seed : RSeededRandom::ClockGalaxy());
    RDesktopSound sound(QCoreApplication::applicationFilePath());
    TForm1 form(random, sound);
    form.KeepMissionIn(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                       QStringLiteral("/mission.sav"));
    ShowMainWindow(form);
    return application.exec();
}
