#include "TForm1.h"
#include "TForm6.h"

#include <QCoreApplication>

void TForm1::Image1Click() {
    TForm6 window(QCoreApplication::applicationFilePath(), *this);
    window.exec();
}
