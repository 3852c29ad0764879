// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include "FileVersion.h"
#include "ReadImage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

namespace {

// A function rather than a global, which would be built before the program starts: the
// literal's QString points at the text and allocates nothing.
QString ProgramName() {
    return QStringLiteral("Quorvex");
}

// The options of the game role, with the help and version options every program has.
struct RGameOptions {
    QCommandLineParser Parser;
    const QCommandLineOption Help = Parser.addHelpOption();
    const QCommandLineOption Version = Parser.addVersionOption();
    const QCommandLineOption Seed{QStringLiteral("seed"),
                                  QStringLiteral("Plays the galaxy of seed <N> again."),
                                  QStringLiteral("N")};

    RGameOptions() {
        Parser.setApplicationDescription(
            QStringLiteral("Command the starship ORVANTE and destroy every GRESSIK battle "
                           "cruiser within 30 stardates."));
        Parser.addOption(Seed);
    }
};

// Every size of the icon that the build rendered; the desktop picks the one it needs.
QIcon ProgramIcon() {
    QIcon icon;
    for (const QFileInfo& picture : QDir(QStringLiteral(":/icon")).entryInfoList())
        icon.addPixmap(QPixmap::fromImage(ReadImage(picture.filePath(), "PNG")));
    return icon;
}

} // namespace

void SetUpApplication(QApplication& application) {
    application.setApplicationName(ProgramName());
    // The id names the desktop entry, so the desktop matches the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEX_APP_ID));
    // DejaVu Sans stands in for the font the windows' .ui layouts were drawn in, at its 11
    // pixels at scale 1.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    application.setFont(font);
}

// Reading every size of the icon takes longer than painting the window's first picture,
// so the window shows first and takes its icon after.
void ShowProgramIcon() {
    QApplication::setWindowIcon(ProgramIcon());
}

bool SoundServerRole(const QStringList& arguments) {
    return arguments.size() > 1 && arguments[1].trimmed().toUpper() == QStringLiteral("/SOUND");
}

bool AsksForInformation(const QStringList& arguments) {
    RGameOptions options;
    // Mistakes elsewhere on the line are reported only when the game starts: Qt's own
    // options, such as -platform, are known only to the window system.
    options.Parser.parse(arguments);
    return options.Parser.isSet(options.Help) || options.Parser.isSet(QStringLiteral("help-all")) ||
           options.Parser.isSet(options.Version);
}

int AnswerInformation(const QCoreApplication& application) {
    RGameOptions options;
    options.Parser.parse(application.arguments());
    QString answer = options.Parser.helpText();
    if (options.Parser.isSet(options.Version)) {
        // The title window's text without its leading word: "Quorvex 3.1.0.0".
        const QString version = VersionText(FileVersionNumber(application.applicationFilePath()));
        answer = ProgramName() + QLatin1Char(' ') + version.section(QLatin1Char(' '), 1) + '\n';
    }
    std::fputs(qPrintable(answer), stdout);
    return 0;
}

RGameArguments ParseGameArguments(const QStringList& arguments) {
    RGameOptions options;
    RGameArguments parsed;
    if (!options.Parser.parse(arguments)) {
        parsed.Problem = options.Parser.errorText();
        return parsed;
    }
    const QStringList positional = options.Parser.positionalArguments();
    if (!positional.isEmpty()) {
        parsed.Problem = QStringLiteral("Unexpected argument: ") + positional[0];
        return parsed;
    }
    if (options.Parser.isSet(options.Seed)) {
        const QString text = options.Parser.value(options.Seed);
        parsed.Seed = GalaxyNumber(text);
        if (!parsed.Seed)
            parsed.Problem = QStringLiteral("The seed must be a whole number: ") + text;
    }
    return parsed;
}

std::optional<std::uint64_t> GalaxyNumber(const QString& text) {
    bool ok = false;
    const std::uint64_t number = text.trimmed().toULongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}
