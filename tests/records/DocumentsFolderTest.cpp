// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DocumentsFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The documents folder follows the home folder unless the user-dirs file names another.
class DocumentsFolderTest : public QObject {
    Q_OBJECT

    QTemporaryDir Home;

private slots:
    void init() {
        QVERIFY(Home.isValid());
        qputenv("HOME", Home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", Home.filePath(QStringLiteral(".config")).toUtf8());
        QDir(Home.path()).removeRecursively();
        QDir().mkpath(Home.path());
    }

    // The record is always read from where the mission end writes it: a documents folder
    // that does not exist yet is made, rather than the files going elsewhere for a while.
    void CreatesTheGameFolder_data() {
        QTest::addColumn<QByteArray>("userDirs"); // the user-dirs file; empty for none
        QTest::addColumn<QString>("documents");   // under the home folder
        QTest::addColumn<bool>("exists");
        QTest::newRow("documents folder there") << QByteArray() << "Documents" << true;
        QTest::newRow("documents folder not there yet") << QByteArray() << "Documents" << false;
        QTest::newRow("named by the user, not there yet")
            << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente/Spiele\"\n") << "Dokumente/Spiele"
            << false;
    }
    void CreatesTheGameFolder() {
        QFETCH(QByteArray, userDirs);
        QFETCH(QString, documents);
        QFETCH(bool, exists);
        if (!userDirs.isEmpty()) {
            QVERIFY(QDir(Home.path()).mkdir(QStringLiteral(".config")));
            QFile file(Home.filePath(QStringLiteral(".config/user-dirs.dirs")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(userDirs);
        }
        if (exists)
            QVERIFY(QDir(Home.path()).mkpath(documents));

        const QString expected = Home.filePath(documents + QStringLiteral("/Quorvex/"));
        QCOMPARE(FindDocumentsFolder(), expected);
        QVERIFY(QDir(expected).exists());
        // A second start finds the folder as it is, with what it holds.
        QVERIFY(QDir(expected).mkdir(QStringLiteral("kept")));
        QCOMPARE(FindDocumentsFolder(), expected);
        QVERIFY(QDir(expected + QStringLiteral("kept")).exists());
    }

    // A documents folder that cannot be made leaves the files in the current folder.
    void NoFolderWhereItCannotBeMade() {
        QFile blocker(Home.filePath(QStringLiteral("Documents")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(FindDocumentsFolder(), QString());
        QCOMPARE(QDir(Home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"Documents"});
    }
};

QTEST_GUILESS_MAIN(DocumentsFolderTest)
#include "DocumentsFolderTest.moc"
