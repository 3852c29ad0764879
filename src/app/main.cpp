#include "Application.h"
#include "TForm1.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The sound server shows no window; it plays the ambient loop once the game has sound.
    if (SoundServerRole(application.arguments()))
        return 0;
    const RGameArguments arguments = ParseGameArguments(application.arguments());
    if (!arguments.Problem.isEmpty()) {
        std::fprintf(stderr, "quorvex: %s\n", qPrintable(arguments.Problem));
        return 2;
    }
    SetUpApplication(application);
    RSeededRandom random(arguments.Seed ? *arguments.Seed : RSeededRandom::ClockSeed());
    TForm1 form(random);
    form.show();
    return application.exec();
}
