#include "Application.h"
#include "TForm1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The sound server shows no window; it plays the ambient loop once the game has sound.
    if (SoundServerRole(application.arguments()))
        return 0;
    SetUpApplication(application);
    TForm1 form;
    form.show();
    return application.exec();
}
