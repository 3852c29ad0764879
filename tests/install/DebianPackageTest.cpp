// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Debian package that `cpack -G DEB` makes: its name, every file it installs and
// nothing else, Depends that bring what the game loads at run time, a copyright file that
// states every licence of the source, and nothing lintian finds wrong.
#include "Command.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

namespace {

const QString AppId = QStringLiteral(QUORVEX_APP_ID);
const QString PackageDir = QStringLiteral(QUORVEX_PACKAGE_DIR);
// The macro must be a string literal, since the compiler joins it to its neighbours. The path
// starts with a slash so that it can follow either the "." of a package listing or the unpacking
// folder.
const QString DocDir = QStringLiteral("/usr/" QUORVEX_DATADIR "/doc/quorvex");

QString Trimmed(const QByteArray& text) { return QString::fromUtf8(text).trimmed(); }

// The Debian package that installed the file at path, or an empty text.
QString OwningPackage(const QString& path) {
    const RCommandResult result = RunCommand(QStringLiteral("dpkg"), {"--search", path});
    // dpkg answers with "name:architecture: path" or "name: path"; the text before the first colon
    // is the package name in both forms.
    return result.ExitCode == 0 ? Trimmed(result.Output).section(':', 0, 0) : QString();
}

// The licences a machine-readable copyright file names: those its Files paragraphs
// give, and those it states in a paragraph of their own with the licence's text.
struct RCopyrightLicences {
    QSet<QString> Given;
    QSet<QString> Stated;
};

RCopyrightLicences ReadCopyrightLicences(const QString& text) {
    RCopyrightLicences licences;
    // With the multiline option ^ and $ match at each line, so the field is found anywhere in a
    // paragraph and only its first line is captured.
    const QRegularExpression licenceField("^License: *(.+)$", QRegularExpression::MultilineOption);
    const QRegularExpression filesField("^Files:", QRegularExpression::MultilineOption);
    for (const QString& paragraph : text.split(QRegularExpression("\n\\s*\n"))) {
        const QRegularExpressionMatch licence = licenceField.match(paragraph);
        if (!licence.hasMatch())
            continue;
        const QString expression = licence.captured(1).trimmed();
        if (filesField.match(paragraph).hasMatch()) {
            // An expression such as "A and B" counts as the two names A and B.
            for (const QString& name : expression.split(QRegularExpression(" +(and|or) +")))
                licences.Given.insert(name);
        } else if (!paragraph.section('\n', 1).trimmed().isEmpty()) {
            // Reached only when text follows the paragraph's first line, so a bare License line
            // does not count as stating the licence.
            licences.Stated.insert(expression);
        }
    }
    return licences;
}

} // namespace

// The package is built once, in initTestCase, which fills Package and Unpacked for the other
// slots; if it fails, Qt Test runs none of them. The remaining slots only read the package and its
// unpacked tree, so their order does not matter.
class DebianPackageTest : public QObject {
    Q_OBJECT

    QString Package;
    QString Unpacked;

    // The package names of the Depends field, each alternative on its own.
    QSet<QString> DependedOn() const {
        const RCommandResult result =
            RunCommand(QStringLiteral("dpkg-deb"), {"--field", Package, "Depends"});
        QSet<QString> names;
        // "a (>= 1), b | c" gives a, b and c: commas and bars both separate names, and the version
        // condition after the first space is dropped.
        for (const QString& alternative : Trimmed(result.Output).split(QRegularExpression("[,|]")))
            names.insert(alternative.trimmed().section(' ', 0, 0));
        return names;
    }

private slots:
    void initTestCase() {
        // Without this, a package from an earlier run could satisfy the existence check below.
        QDir(PackageDir).removeRecursively();
        const RCommandResult made = RunCommand(
            QStringLiteral("cpack"), {"-G", "DEB", "--config", QUORVEX_BUILD_DIR "/CPackConfig.cmake",
                                      "-B", PackageDir});
        QVERIFY2(made.ExitCode == 0, made.Output + made.Errors);
        // The architecture is part of the package's file name, so dpkg is asked for it and the
        // test works on different machines.
        const QString architecture = Trimmed(
            RunCommand(QStringLiteral("dpkg"), {"--print-architecture"}).Output);
        Package = PackageDir + QStringLiteral("/quorvex_" QUORVEX_PROJECT_VERSION "_") +
                  architecture + ".deb";
        QVERIFY2(QFileInfo::exists(Package), qPrintable(Package));
        Unpacked = PackageDir + QStringLiteral("/unpacked");
        const RCommandResult unpacked =
            RunCommand(QStringLiteral("dpkg-deb"), {"--extract", Package, Unpacked});
        QVERIFY2(unpacked.ExitCode == 0, unpacked.Errors);
    }

    void packageInstallsTheGameAndNothingElse() {
        // The paths start with "./" because dpkg-deb lists the archive's members in that form.
        QSet<QString> expected{
            "./usr/" QUORVEX_GAMESDIR "/quorvex",
            "./usr/" QUORVEX_DATADIR "/applications/" + AppId + ".desktop",
            "./usr/" QUORVEX_DATADIR "/metainfo/" + AppId + ".metainfo.xml",
            "./usr/" QUORVEX_MANDIR "/man6/quorvex.6.gz",
            "." + DocDir + "/copyright",
            "." + DocDir + "/changelog.gz",
            "./usr/" QUORVEX_DATADIR "/icons/hicolor/scalable/apps/" + AppId + ".svg"};
        // The macro expands to a comma-separated list of numbers. Both %1 in the path are replaced
        // by the one size.
        for (int size : {QUORVEX_ICON_SIZES})
            expected.insert(QStringLiteral("./usr/" QUORVEX_DATADIR "/icons/hicolor/%1x%1/apps/")
                                .arg(size) + AppId + ".png");
        const RCommandResult listing =
            RunCommand(QStringLiteral("dpkg-deb"), {"--contents", Package});
        QVERIFY2(listing.ExitCode == 0, listing.Errors);
        QSet<QString> files;
        for (const QString& line : Trimmed(listing.Output).split('\n'))
            if (line.startsWith('-')) // regular files; folders start with d
                files.insert(line.section(' ', -1));
        QCOMPARE(files, expected);
    }

    void dependsBringWhatTheGameLoads_data() {
        QTest::addColumn<QString>("file");
        // The paths come from the Qt this test runs with, so that Qt has to be installed from
        // packages for dpkg to know its files.
        const QString libraries = QLibraryInfo::path(QLibraryInfo::LibrariesPath);
        const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
        QTest::newRow("widgets library") << libraries + "/libQt6Widgets.so.6";
        QTest::newRow("multimedia library") << libraries + "/libQt6Multimedia.so.6";
        // Plugins are loaded at run time, not linked, so dependencies worked out from the linked
        // libraries alone would miss this one and the next.
        QTest::newRow("X11 platform plugin") << plugins + "/platforms/libqxcb.so";
        QTest::newRow("multimedia backend") << plugins + "/multimedia/libgstreamermediaplugin.so";
        // fc-match names the closest font it finds, so on a machine without DejaVu Sans this row
        // holds the file of another font.
        QTest::newRow("design font")
            << Trimmed(RunCommand(QStringLiteral("fc-match"), {"--format=%{file}", "DejaVu Sans"})
                           .Output);
    }
    void dependsBringWhatTheGameLoads() {
        QFETCH(QString, file);
        const QString owner = OwningPackage(file);
        // Checked first so that a file from outside the package system is reported as such and not
        // as a missing dependency.
        QVERIFY2(!owner.isEmpty(), qPrintable(file + " belongs to no package"));
        QVERIFY2(DependedOn().contains(owner), qPrintable(owner));
    }

    // Every licence of the source, as LICENSES holds them, and no other.
    void copyrightStatesEveryLicenceOfTheSource() {
        QFile copyright(Unpacked + DocDir + "/copyright");
        QVERIFY(copyright.open(QIODevice::ReadOnly | QIODevice::Text));
        const RCopyrightLicences named =
            ReadCopyrightLicences(QString::fromUtf8(copyright.readAll()));
        QSet<QString> licences;
        const QDir texts(QStringLiteral(QUORVEX_SOURCE_DIR "/LICENSES"));
        // completeBaseName drops only the last suffix: GPL-3.0-or-later.txt gives
        // GPL-3.0-or-later, where baseName would stop at GPL-3.
        for (const QFileInfo& text : texts.entryInfoList({"*.txt"}, QDir::Files))
            licences.insert(text.completeBaseName());
        // A wrong or empty folder would otherwise be compared as if the source had no licences.
        QVERIFY(!licences.isEmpty());
        // The two comparisons catch different gaps: a licence that no Files paragraph uses, and
        // one that is used but whose text is absent.
        QCOMPARE(named.Given, licences);
        QCOMPARE(named.Stated, licences);
    }

    void lintianFindsNoErrorOrWarning() {
        if (QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
            QSKIP("lintian is not installed");
        // The option ties the exit code to errors and warnings; lesser remarks do not fail the
        // test.
        const RCommandResult result =
            RunCommand(QStringLiteral("lintian"), {"--fail-on", "error,warning", Package});
        QVERIFY2(result.ExitCode == 0, result.Output + result.Errors);
    }

    void aptResolvesTheInstall() {
        if (QDir(QStringLiteral("/var/lib/apt/lists"))
                .entryList({QStringLiteral("*_Packages")}, QDir::Files)
                .isEmpty())
            QSKIP("apt has no package lists here; 'apt-get update' fetches them");
        // The simulation installs nothing and needs no root rights. apt takes the argument as a
        // file, not as a package name, because it contains a slash.
        const RCommandResult result = RunCommand(
            QStringLiteral("apt-get"), {"install", "--simulate", "--quiet", Package});
        QVERIFY2(result.ExitCode == 0, result.Output + result.Errors);
    }
};

QTEST_GUILESS_MAIN(DebianPackageTest)
#include "DebianPackageTest.moc"
