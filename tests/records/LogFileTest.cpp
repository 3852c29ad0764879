#include "LogFile.h"
#include "GameFixture.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDateTime Saved(QDate(2026, 12, 14), QTime(13, 30, 12));

// A log with an empty entry and an empty line inside an entry.
const QList<RLogData> ThreeEntries = {
    {2300, "YOUR ORDERS ARE AS FOLLOWS:\r\n\r\nNOW ENTERING VEGA IV QUADRANT ...\r\n"},
    {2301.4, ""},
    {2345.6789, "CONGRATULATIONS, CAPTAIN!\r\n"},
};

} // namespace

class LogFileTest : public QObject {
    Q_OBJECT

private slots:
    void FileName_data() {
        QTest::addColumn<int>("rating");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("name");
        QTest::newRow("won") << 1012 << Saved << "20261214_133012_1012.txt";
        QTest::newRow("lost") << 0 << Saved << "20261214_133012_0000.txt";
        QTest::newRow("small rating") << 7 << Saved << "20261214_133012_0007.txt";
        QTest::newRow("above 9999") << 15000 << Saved << "20261214_133012_15000.txt";
        QTest::newRow("morning, early in the year")
            << 845 << QDateTime(QDate(2027, 1, 2), QTime(9, 5, 3)) << "20270102_090503_0845.txt";
        QTest::newRow("late evening") << 845 << QDateTime(QDate(2027, 10, 31), QTime(23, 59, 59))
                                      << "20271031_235959_0845.txt";
    }
    void FileName() {
        QFETCH(int, rating);
        QFETCH(QDateTime, now);
        QFETCH(QString, name);
        QTemporaryDir folder;
        GameFixture f(std::vector<double>{});
        f.Game.Rating = rating;

        const RLogFileWrite written = WriteLogFile(f.Game, folder.path() + u'/', now);
        QCOMPARE(written.Problem, QString());
        QCOMPARE(written.Path, folder.filePath(name));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    void FileBytes_data() {
        QTest::addColumn<QList<RLogData>>("log");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("three entries")
            << ThreeEntries
            << Bom + "{2300.0000}\r\nYOUR ORDERS ARE AS FOLLOWS:\r\n\r\n"
                     "NOW ENTERING VEGA IV QUADRANT ...\r\n{end}\r\n"
                     "{2301.4000}\r\n{end}\r\n"
                     "{2345.6789}\r\nCONGRATULATIONS, CAPTAIN!\r\n{end}\r\n";
        QTest::newRow("no entries") << QList<RLogData>{} << Bom;
    }
    void FileBytes() {
        QFETCH(QList<RLogData>, log);
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        GameFixture f(std::vector<double>{});
        f.Game.Log = log;
        const RLogFileWrite written = WriteLogFile(f.Game, folder.path() + u'/', Saved);
        QCOMPARE(written.Problem, QString());
        QCOMPARE(ReadAll(written.Path), bytes);
    }

    void ALaterFileOfTheSameNameReplacesTheEarlier() {
        QTemporaryDir folder;
        GameFixture f(std::vector<double>{});
        f.Game.Log = ThreeEntries;
        WriteLogFile(f.Game, folder.path() + u'/', Saved);
        f.Game.Log = {{2400, "SHORT\r\n"}};
        const RLogFileWrite written = WriteLogFile(f.Game, folder.path() + u'/', Saved);
        QCOMPARE(ReadAll(written.Path), Bom + "{2400.0000}\r\nSHORT\r\n{end}\r\n");
    }

    void MissingFolderIsReported() {
        QTemporaryDir folder;
        GameFixture f(std::vector<double>{});
        const RLogFileWrite written =
            WriteLogFile(f.Game, folder.filePath(QStringLiteral("missing/")), Saved);
        QVERIFY2(written.Problem.contains(written.Path), qPrintable(written.Problem));
        QVERIFY(!QFile::exists(written.Path));
    }

    void RoundTrip() {
        QTemporaryDir folder;
        GameFixture f(std::vector<double>{});
        f.Game.Log = ThreeEntries;
        f.Game.Log.append({2999.123456, "MORE\r\n"});
        const RLogFileWrite written = WriteLogFile(f.Game, folder.path() + u'/', Saved);

        const RLogFileRead read = ReadLogFile(written.Path);
        QCOMPARE(read.Problem, QString());
        QList<RLogData> expected = f.Game.Log;
        expected.last().Stardate = 2999.1235; // the file keeps four decimals
        QCOMPARE(read.Log, expected);
    }

    void Read_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<RLogData>>("log");
        QTest::addColumn<int>("badLine"); // 0 when the whole file reads
        QTest::newRow("without mark, line feeds only")
            << QByteArray("{2300.0000}\nA\n\n{end}\n{2301.5000}\n{end}\n")
            << QList<RLogData>{{2300, "A\r\n\r\n"}, {2301.5, ""}} << 0;
        QTest::newRow("ends inside an entry")
            << Bom + "{2300.0000}\r\nA\r\n{end}\r\n{2301.5000}\r\nB\r\nC"
            << QList<RLogData>{{2300, "A\r\n"}, {2301.5, "B\r\nC\r\n"}} << 0;
        QTest::newRow("header not a stardate")
            << Bom + "{2300.0000}\r\nA\r\n{end}\r\n{23x1.5000}\r\nB\r\n{end}\r\n"
            << QList<RLogData>{{2300, "A\r\n"}} << 4;
        QTest::newRow("empty file") << QByteArray() << QList<RLogData>{} << 0;
    }
    void Read() {
        QFETCH(QByteArray, content);
        QFETCH(QList<RLogData>, log);
        QFETCH(int, badLine);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("20261214_133012_1012.txt"));
        WriteAll(path, content);

        const RLogFileRead read = ReadLogFile(path);
        QCOMPARE(read.Log, log);
        if (badLine == 0) {
            QCOMPARE(read.Problem, QString());
        } else {
            QVERIFY2(read.Problem.contains(path), qPrintable(read.Problem));
            QVERIFY2(read.Problem.contains(QStringLiteral("line %1").arg(badLine)),
                     qPrintable(read.Problem));
        }
    }

    void ReadingAMissingFileIsReported() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("gone_0000.txt"));
        const RLogFileRead read = ReadLogFile(path);
        QVERIFY(read.Log.isEmpty());
        QVERIFY2(read.Problem.contains(path), qPrintable(read.Problem));
    }
};

QTEST_GUILESS_MAIN(LogFileTest)
#include "LogFileTest.moc"
