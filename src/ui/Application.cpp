#include "Application.h"

#include <QApplication>
#include <QCommandLineParser>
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

RGameArguments ParseGameArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Plays the galaxy of seed <N> again."),
                                  QStringLiteral("N"));
    parser.addOption(seed);
    RGameArguments parsed;
    if (!parser.parse(arguments)) {
        parsed.Problem = parser.errorText();
        return parsed;
    }
    if (!parser.positionalArguments().isEmpty()) {
        parsed.Problem = QStringLiteral("Unexpected argument: ") + parser.positionalArguments()[0];
        return parsed;
    }
    if (parser.isSet(seed)) {
        bool ok = false;
        const std::uint64_t number = parser.value(seed).toULongLong(&ok);
        if (ok)
            parsed.Seed = number;
        else
            parsed.Problem =
                QStringLiteral("The seed must be a whole number: ") + parser.value(seed);
    }
    return parsed;
}
