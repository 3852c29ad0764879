#include "DocumentsFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The documents folder follows the home folder when no user-dirs file names another.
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

    void CreatesTheGameFolderOnce() {
        QVERIFY(QDir(Home.path()).mkdir(QStringLiteral("Documents")));
        const QString expected = Home.filePath(QStringLiteral("Documents/Quorvex/"));
        QCOMPARE(FindDocumentsFolder(), expected);
        QVERIFY(QDir(expected).exists());
        // A second start finds the folder as it is, with what it holds.
        QVERIFY(QDir(expected).mkdir(QStringLiteral("kept")));
        QCOMPARE(FindDocumentsFolder(), expected);
        QVERIFY(QDir(expected + QStringLiteral("kept")).exists());
    }

    void NoDocumentsFolderMeansNone() {
        QCOMPARE(FindDocumentsFolder(), QString());
        QCOMPARE(QDir(Home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }
};

QTEST_GUILESS_MAIN(DocumentsFolderTest)
#include "DocumentsFolderTest.moc"
