#include "Application.h"

#include <QApplication>
#include <QFont>

void SetUpApplication(QApplication& application) {
    application.setApplicationName(QStringLiteral("Quorvex"));
    // DejaVu Sans stands in for the design font, at the design's 11 pixels.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    application.setFont(font);
}

bool SoundServerRole(const QStringList& arguments) {
    return arguments.size() > 1 && arguments[1].trimmed().toUpper() == QStringLiteral("/SOUND");
}
