// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The title window and the program version it reads back from a program file.
#include "FileVersion.h"
#include "TForm6.h"
#include "VersionBlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

// This test's own file carries a version of its own, with four different parts.
QUORVEX_VERSION_BLOCK(12, 34, 56, 78);

namespace {

// A program file of each kind the title window may be pointed at; made in folder unless
// it is the game or this test.
QString ProgramFile(const QString& kind, const QTemporaryDir& folder) {
    if (kind == "the game")
        return QStringLiteral(QUORVEX_PROGRAM_FILE);
    if (kind == "this test")
        return QCoreApplication::applicationFilePath();
    const QString path = folder.filePath(kind);
    if (kind == "a folder")
        QDir(folder.path()).mkdir(kind);
    if (kind == "a folder" || kind == "no such file")
        return path;
    QByteArray contents;
    if (kind == "the game cut short") {
        QFile game(QStringLiteral(QUORVEX_PROGRAM_FILE));
        if (!game.open(QIODevice::ReadOnly))
            qFatal("cannot read the game");
        contents = game.read(game.size() / 2);
    } else if (kind == "a text file") {
        contents = "Version 3.1.0.0\r\n";
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

class TitleWindowTest : public QObject {
    Q_OBJECT

private slots:
    void VersionNumberOfAFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("number");
        QTest::newRow("the game") << "the game" << 3010000;
        QTest::newRow("this test") << "this test" << 12345678;
        // Its section table, at the end of the file, is gone.
        QTest::newRow("the game cut short") << "the game cut short" << UnknownVersion;
        QTest::newRow("a text file") << "a text file" << UnknownVersion;
        QTest::newRow("an empty file") << "an empty file" << UnknownVersion;
        QTest::newRow("a folder") << "a folder" << UnknownVersion;
        QTest::newRow("no such file") << "no such file" << UnknownVersion;
    }
    void VersionNumberOfAFile() {
        QFETCH(QString, kind);
        QFETCH(int, number);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QCOMPARE(FileVersionNumber(ProgramFile(kind, folder)), number);
    }

    void VersionText_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("the game's") << 3010000 << "Version 3.1.0.0";
        QTest::newRow("unknown") << UnknownVersion << "Version 99.99.99.99";
        QTest::newRow("every part") << 12345678 << "Version 12.34.56.78";
        QTest::newRow("a major part of three digits") << 123000001 << "Version 123.0.0.1";
    }
    void VersionText() {
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(::VersionText(number), text);
    }

    // The picture fills the window, centred on the main window, with the file's version.
    void ShowsTheVersionOverThePicture_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("version");
        QTest::newRow("the game") << "the game"
                                  << "Version 3.1.0.0";
        QTest::newRow("a file without a version") << "a text file"
                                                  << "Version 99.99.99.99";
    }
    void ShowsTheVersionOverThePicture() {
        QFETCH(QString, kind);
        QFETCH(QString, version);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QWidget owner;
        owner.setGeometry(40, 30, 1024, 740);
        owner.show();
        TForm6 form(ProgramFile(kind, folder), owner);
        form.show();
        QCOMPARE(form.Label1->text(), version);
        QCOMPARE(form.geometry(), QRect(152, 100, 800, 600));
        QTRY_COMPARE(form.Image1->pixmap().size(), QSize(800, 600));
        QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    }

    // A click anywhere on the picture closes the window, the version line included.
    void AClickOnThePictureCloses_data() {
        QTest::addColumn<QPoint>("point");
        QTest::newRow("the picture") << QPoint(400, 300);
        QTest::newRow("the version line") << QPoint(60, 570);
    }
    void AClickOnThePictureCloses() {
        QFETCH(QPoint, point);
        QWidget owner;
        owner.show();
        TForm6 form(QCoreApplication::applicationFilePath(), owner);
        form.show();
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, point);
        QVERIFY(!form.isVisible());
    }
};

QTEST_MAIN(TitleWindowTest)
#include "TitleWindowTest.moc"
