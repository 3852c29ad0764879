#include "Application.h"
#include "DesktopSound.h"
#include "FittedWindow.h"
#include "ScreenFit.h"
#include "SoundServerRole.h"
#include "TForm1.h"

#include <QApplication>

#include <cstdio>
#include <optional>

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
    const RGameArguments arguments = ParseGameArguments(application.arguments());
    if (!arguments.Problem.isEmpty()) {
        std::fprintf(stderr, "quorvex: %s\n", qPrintable(arguments.Problem));
        return 2;
    }
    SetUpApplication(application);
    RSeededRandom random(arguments.Seed ? *arguments.Seed : RSeededRandom::ClockSeed());
    RDesktopSound sound(QCoreApplication::applicationFilePath());
    TForm1 form(random, sound);
    // On a screen too small for it the window shrinks as a whole.
    std::optional<RFittedWindow> fitted;
    if (const std::optional<double> factor = ShrinkToFitScreen()) {
        fitted.emplace(form, *factor);
        fitted->show();
    } else {
        form.show();
    }
    return application.exec();
}
