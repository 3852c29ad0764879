#include "Application.h"
#include "TForm1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    SetUpApplication(application);
    TForm1 form;
    form.show();
    return application.exec();
}
