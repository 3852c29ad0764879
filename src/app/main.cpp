#include "TForm1.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Quorvex"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    application.setFont(font);
    TForm1 form;
    form.show();
    return application.exec();
}
