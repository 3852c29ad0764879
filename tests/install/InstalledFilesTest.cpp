// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The staged installation, checked with the tools a desktop and Debian use on it, and the
// staged program answering on a machine without a display.
#include "Application.h"
#include "Command.h"
#include "FileVersion.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <algorithm>

namespace {

// The installation prefix: programs, data and manual pages lie below it, and its parent serves as
// the root of the tree. The constants that follow are built from earlier ones in order of
// declaration, so this one and AppId must stay first.
const QString Stage = QStringLiteral(QUORVEX_STAGE);
const QString AppId = QStringLiteral(QUORVEX_APP_ID);
const QString Program = Stage + QStringLiteral("/" QUORVEX_GAMESDIR "/quorvex");
const QString DataDir = Stage + QStringLiteral("/" QUORVEX_DATADIR);
const QString DesktopEntry = DataDir + QStringLiteral("/applications/") + AppId + ".desktop";
const QString Metainfo = DataDir + QStringLiteral("/metainfo/") + AppId + ".metainfo.xml";
const QString ManualPage = Stage + QStringLiteral("/" QUORVEX_MANDIR "/man6/quorvex.6.gz");
const QList<int> IconSizes{QUORVEX_ICON_SIZES};

QString IconFile(int size) {
    return DataDir + QStringLiteral("/icons/hicolor/%1x%1/apps/").arg(size) + AppId + ".png";
}

// The value of KEY in the desktop entry's main group.
QString DesktopEntryValue(const QString& key) {
    QFile file(DesktopEntry);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // With the equals sign in the prefix, a key such as Name does not match a translated Name[de].
    const QByteArray prefix = key.toUtf8() + '=';
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // The first match wins, which is the main group's value because that group opens a desktop
        // file. A key that is absent gives an empty text.
        if (line.startsWith(prefix))
            return QString::fromUtf8(line.mid(prefix.size()));
    }
    return QString();
}

// The environment of a machine without any display.
QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The platform choice goes too: an inherited "offscreen" would let a graphical start succeed
    // without a display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

} // namespace

// Most slots inspect the staged files directly or hand them to outside tools. The program itself
// runs as a child process with an environment of its own, while the window icon is tested inside
// this process, which is why the test needs a full QApplication.
class InstalledFilesTest : public QObject {
    Q_OBJECT

private slots:
    void desktopEntryAndMetainfoPassTheirValidators_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList{DesktopEntry};
        // --no-net keeps the result independent of a network connection.
        QTest::newRow("metainfo") << "appstreamcli"
                                  << QStringList{"validate", "--no-net", "--pedantic", Metainfo};
        // The tree as a software centre reads it: metainfo, desktop entry and icon together.
        QTest::newRow("installed tree")
            << "appstreamcli" << QStringList{"validate-tree", "--no-net", Stage + "/.."};
    }
    void desktopEntryAndMetainfoPassTheirValidators() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        // A validator that is not installed gives exit code -1, so its row fails instead of being
        // skipped.
        const RCommandResult result = RunCommand(program, arguments);
        QVERIFY2(result.ExitCode == 0, result.Output + result.Errors);
        if (program == QStringLiteral("desktop-file-validate")) // it prints only what it dislikes
            QVERIFY2(result.Output.isEmpty(), result.Output);
    }

    void desktopEntryStartsTheInstalledProgramWithItsIcon() {
        // Only the first word is the command; arguments may follow it. It is compared with the
        // bare file name, so the entry must not contain a path.
        const QString command = DesktopEntryValue(QStringLiteral("Exec")).section(' ', 0, 0);
        QCOMPARE(QFileInfo(Program).fileName(), command);
        QVERIFY(QFileInfo(Program).isExecutable());
        QCOMPARE(DesktopEntryValue(QStringLiteral("Icon")), AppId);
        // Desktop lists normally end with a semicolon, which would otherwise add an empty last
        // entry.
        const QStringList categories =
            DesktopEntryValue(QStringLiteral("Categories")).split(';', Qt::SkipEmptyParts);
        QVERIFY(categories.contains(QStringLiteral("Game")));
        QVERIFY(categories.contains(QStringLiteral("StrategyGame")));
    }

    void iconIsARealPngOfEachThemeSize_data() {
        QTest::addColumn<int>("size");
        for (int size : IconSizes)
            QTest::addRow("%d px", size) << size;
    }
    void iconIsARealPngOfEachThemeSize() {
        QFETCH(int, size);
        QImageReader reader(IconFile(size));
        // By default the reader also goes by the file's suffix, so another format named .png could
        // pass unnoticed.
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage icon = reader.read();
        QCOMPARE(icon.size(), QSize(size, size));
        // A drawing QtSvg could not render would leave the picture see-through.
        QCOMPARE(icon.pixelColor(size / 2, size / 2).alpha(), 255);
    }

    void scalableIconIsTheDrawing() {
        QFile drawing(DataDir + QStringLiteral("/icons/hicolor/scalable/apps/") + AppId + ".svg");
        QVERIFY(drawing.open(QIODevice::ReadOnly));
        QVERIFY(drawing.readAll().contains("<svg"));
    }

    void windowShowsTheInstalledIconAndNamesTheDesktopEntry() {
        // The program's own set-up is applied to the test's application object, and the desktop
        // file name and window icon it leaves there are then compared with the stage.
        SetUpApplication(*qApp);
        ShowProgramIcon();
        QVERIFY(QFileInfo::exists(DataDir + QStringLiteral("/applications/") +
                                  QGuiApplication::desktopFileName() + ".desktop"));
        const QIcon icon = QApplication::windowIcon();
        QList<QSize> carried;
        for (int size : IconSizes) {
            // Skipping instead of stopping keeps this loop independent of the order of the sizes.
            if (size > QUORVEX_WINDOW_ICON_LARGEST)
                continue;
            carried.append(QSize(size, size));
            // Both pictures are brought to one format first, because QImage treats pictures of
            // different formats as unequal.
            const QImage shown = icon.pixmap(size, size).toImage().convertToFormat(
                QImage::Format_ARGB32);
            QCOMPARE(shown, QImage(IconFile(size)).convertToFormat(QImage::Format_ARGB32));
        }
        // The largest sizes stay in the theme: the window system copies every size a
        // window carries.
        QList<QSize> available = icon.availableSizes();
        // The icon's sizes are sorted by width, while carried follows IconSizes, so that list has
        // to be in ascending order.
        std::sort(available.begin(), available.end(),
                  [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(available, carried);
    }

    void manualPageIsCompressedAsDebianShipsIt() {
        QFile file(ManualPage);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The first eight bytes of a gzip header hold the magic number, the method, the flags and
        // a four-byte time stamp.
        const QByteArray header = file.read(8);
        QVERIFY(header.startsWith("\x1f\x8b"));
        // Bit 0x08 of the flags says that the original file name is stored.
        QVERIFY2(!(header[3] & 0x08), "the file name is left out");
        QVERIFY2(header.mid(4, 4) == QByteArray(4, '\0'), "the time stamp is left out");
    }

    void manualPageShowsEveryOptionKeyAndFile() {
        // The C locale keeps the headings in English, and the fixed width keeps line breaks
        // independent of the terminal. With cat as the pager, man does not wait for a key.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        const RCommandResult result =
            RunCommand(QStringLiteral("man"), {"--pager=cat", "--local-file", ManualPage}, environment);
        QVERIFY2(result.ExitCode == 0, result.Errors);
        QVERIFY2(result.Errors.isEmpty(), result.Errors); // the formatter's complaints
        for (const char* text : {"SYNOPSIS", "OPTIONS", "--seed N", "--help", "--version", "KEYS",
                                 "Alt+M", "FILES", "~/Documents/Quorvex/record.txt",
                                 "YYYYMMDD_HHMMSS_RRRR.txt", "~/.config/Quorvex/Quorvex.conf"})
            QVERIFY2(result.Output.contains(text), text);
    }

    void programAnswersWithoutADisplay_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("answer");
        // The title window's text, read from the same program file.
        const QString version = VersionText(FileVersionNumber(Program));
        // The point after the project version demands a further part, which comes from the program
        // file.
        QVERIFY(version.startsWith(QStringLiteral("Version " QUORVEX_PROJECT_VERSION ".")));
        // Dropping the first word turns "Version ..." into "Quorvex ...", with the rest unchanged.
        const QByteArray versionLine = "Quorvex " + version.section(' ', 1).toUtf8() + '\n';
        // The usage line repeats the path the program was started with, so it contains the full
        // path of the stage.
        const QByteArray usage = "Usage: " + Program.toUtf8() + " [options]\n";
        QTest::newRow("--version") << "--version" << versionLine;
        QTest::newRow("-v") << "-v" << versionLine;
        QTest::newRow("--help") << "--help" << usage;
        QTest::newRow("-h") << "-h" << usage;
    }
    void programAnswersWithoutADisplay() {
        QFETCH(QString, option);
        QFETCH(QByteArray, answer);
        const RCommandResult result = RunCommand(Program, {option}, WithoutDisplay());
        QVERIFY2(result.ExitCode == 0, result.Errors);
        QVERIFY(result.Output.startsWith(answer));
        // Help text is checked by its start and two of its options, whereas the version answer
        // must be the whole output.
        if (option.endsWith('h') || option.endsWith(QStringLiteral("help"))) {
            QVERIFY(result.Output.contains("--seed <N>"));
            QVERIFY(result.Output.contains("--version"));
        } else {
            QCOMPARE(result.Output, answer);
        }
    }

    void programRefusesWhatItDoesNotKnow_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("unknown option") << QStringList{"--bogus"}
                                        << QByteArray("quorvex: Unknown option 'bogus'.\n");
        QTest::newRow("seed not a number")
            << QStringList{"--seed", "x"}
            << QByteArray("quorvex: The seed must be a whole number: x\n");
    }
    void programRefusesWhatItDoesNotKnow() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        QProcessEnvironment environment = WithoutDisplay();
        // A platform that needs no display is set, so a missing display cannot be what ends the
        // program: exit code 2 has to come from its arguments.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const RCommandResult result = RunCommand(Program, arguments, environment);
        QCOMPARE(result.ExitCode, 2);
        QVERIFY2(result.Errors.contains(message), result.Errors);
        // The complaint belongs on the error stream, leaving standard output empty.
        QVERIFY(result.Output.isEmpty());
    }
};

QTEST_MAIN(InstalledFilesTest)
#include "InstalledFilesTest.moc"
