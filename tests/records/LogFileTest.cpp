// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LogFile.h"
#include "GameFixture.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks the text log of a mission in both directions: WriteLogFile turns the game's entries into
// a file, and ReadLogFile turns a file back into entries and a problem text. A slot whose name
// ends in _data fills a table, and Qt Test runs the slot of the same name once for each row. The
// tests build their own temporary folder and, where they write, their own game, so they can run in
// any order. What they share is constant: the entries below and this moment, which becomes
// 20261214_133012 in a file name.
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
    // The name is date, time and rating joined by underscores. The rating is filled with zeros to
    // four digits but never cut, so 7 gives 0007 and 15000 keeps its five digits.
    void FileName_data() {
        QTest::addColumn<int>("rating");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("name");
        QTest::newRow("won") << 1012 << Saved << "20261214_133012_1012.txt";
        QTest::newRow("lost") << 0 << Saved << "20261214_133012_0000.txt";
        QTest::newRow("small rating") << 7 << Saved << "20261214_133012_0007.txt";
        QTest::newRow("above 9999") << 15000 << Saved << "20261214_133012_15000.txt";
        // Month, day, hour, minute and second all have one digit here, so a part written without
        // its leading zero would show: 9:05:03 must become 090503.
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

        const RLogFileWrite written = WriteLogFile(f.Game, RGameFolder{folder.path() + u'/'}, now);
        QCOMPARE(written.Problem, QString());
        QCOMPARE(written.Path, folder.filePath(name));
        // Hidden files are listed too, so the log must be the one file in the folder, with nothing
        // left over from the writing.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // Each entry is a stardate line, its text and an {end} line, all with CR LF. An entry with
    // empty text has {end} directly after its stardate line.
    void FileBytes_data() {
        QTest::addColumn<QList<RLogData>>("log");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("three entries")
            << ThreeEntries
            << Bom + "{2300.0000}\r\nYOUR ORDERS ARE AS FOLLOWS:\r\n\r\n"
                     "NOW ENTERING VEGA IV QUADRANT ...\r\n{end}\r\n"
                     "{2301.4000}\r\n{end}\r\n"
                     "{2345.6789}\r\nCONGRATULATIONS, CAPTAIN!\r\n{end}\r\n";
        // Stardates have four decimals and are padded on the left to nine characters: 5 takes
        // three spaces and -1.5 takes two. 12345.6789 needs ten characters and is written whole.
        QTest::newRow("stardates wider and narrower than nine characters")
            << QList<RLogData>{{12345.6789, "WIDE\r\n"}, {5, "NARROW\r\n"}, {-1.5, ""}}
            << Bom + "{12345.6789}\r\nWIDE\r\n{end}\r\n{   5.0000}\r\nNARROW\r\n{end}\r\n"
                     "{  -1.5000}\r\n{end}\r\n";
        // A log without entries still makes a file, holding the mark alone; Read_data has the same
        // content as a valid empty log.
        QTest::newRow("no entries") << QList<RLogData>{} << Bom;
    }
    void FileBytes() {
        QFETCH(QList<RLogData>, log);
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        GameFixture f(std::vector<double>{});
        f.Game.Log = log;
        const RLogFileWrite written =
            WriteLogFile(f.Game, RGameFolder{folder.path() + u'/'}, Saved);
        QCOMPARE(written.Problem, QString());
        QCOMPARE(ReadAll(written.Path), bytes);
    }

    // Both writes use the same moment and rating, hence the same name. The second log is the
    // shorter one, so any tail of the first left in the file would break the comparison.
    void ALaterFileOfTheSameNameReplacesTheEarlier() {
        QTemporaryDir folder;
        GameFixture f(std::vector<double>{});
        f.Game.Log = ThreeEntries;
        WriteLogFile(f.Game, RGameFolder{folder.path() + u'/'}, Saved);
        f.Game.Log = {{2400, "SHORT\r\n"}};
        const RLogFileWrite written =
            WriteLogFile(f.Game, RGameFolder{folder.path() + u'/'}, Saved);
        QCOMPARE(ReadAll(written.Path), Bom + "{2400.0000}\r\nSHORT\r\n{end}\r\n");
    }

    // Path is filled in even when the write fails, so the problem can name the file that could not
    // be made. The folder is not created on the way.
    void MissingFolderIsReported() {
        QTemporaryDir folder;
        GameFixture f(std::vector<double>{});
        const RLogFileWrite written =
            WriteLogFile(f.Game, RGameFolder{folder.filePath(QStringLiteral("missing/"))}, Saved);
        QVERIFY2(written.Problem.contains(written.Path), qPrintable(written.Problem));
        QVERIFY(!QFile::exists(written.Path));
    }

    void RoundTrip() {
        QTemporaryDir folder;
        GameFixture f(std::vector<double>{});
        f.Game.Log = ThreeEntries;
        f.Game.Log.append({2999.123456, "MORE\r\n"});
        // The accented letter takes two bytes in UTF-8 and the other character three. The stardate
        // in braces stands inside a line and must stay text.
        f.Game.Log.append({12345.5, QStringLiteral("CAF\u00C9 \u6F22 {2300.0000}\r\n")});
        // This line begins with {end} but goes on, so it must not close the entry: the marker
        // counts only as a whole line.
        f.Game.Log.append({7.25, "{end}?\r\n"});
        const RLogFileWrite written =
            WriteLogFile(f.Game, RGameFolder{folder.path() + u'/'}, Saved);

        const RLogFileRead read = ReadLogFile(written.Path);
        QCOMPARE(read.Problem, QString());
        // The expected list is a copy, so the change to its fourth entry leaves the game's log
        // alone. 2999.123456 comes back as 2999.1235, rounded up in the fourth decimal.
        QList<RLogData> expected = f.Game.Log;
        expected[3].Stardate = 2999.1235; // the file keeps four decimals
        QCOMPARE(read.Log, expected);
    }

    // A row can expect both entries and a problem: after a fault in the structure the entries read
    // so far are kept, while text that is not UTF-8 yields none.
    void Read_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<RLogData>>("log");
        QTest::addColumn<QString>("wrong"); // what the problem says; empty when the file reads
        // Line ends are made uniform on reading: whichever kind the file uses, the text comes back
        // with CR LF.
        const QList<RLogData> twoEntries = {{2300, "A\r\n\r\n"}, {2301.5, ""}};
        QTest::newRow("without mark, line feeds only")
            << QByteArray("{2300.0000}\nA\n\n{end}\n{2301.5000}\n{end}\n") << twoEntries
            << QString();
        QTest::newRow("carriage returns only")
            << Bom + "{2300.0000}\rA\r\r{end}\r{2301.5000}\r{end}\r" << twoEntries << QString();
        // CR LF counts as one line end and the LF after it as another, which gives A and one blank
        // line. The last {end} closes its entry without a line end of its own.
        QTest::newRow("all three line ends mixed, none at the end")
            << QByteArray("{2300.0000}\r\nA\r\n\n{end}\r{2301.5000}\n{end}") << twoEntries
            << QString();
        // Inside an entry only {end} has a meaning, so a line that looks like a stardate is kept
        // as text.
        QTest::newRow("an entry's line shaped like a stardate")
            << Bom + "{2300.0000}\r\n{2301.0000}\r\n{end}\r\n"
            << QList<RLogData>{{2300, "{2301.0000}\r\n"}} << QString();
        QTest::newRow("empty file") << QByteArray() << QList<RLogData>{} << QString();
        QTest::newRow("only the mark") << Bom << QList<RLogData>{} << QString();
        QTest::newRow("ends inside an entry")
            << Bom + "{2300.0000}\r\nA\r\n{end}\r\n{2301.5000}\r\nB\r\nC"
            << QList<RLogData>{{2300, "A\r\n"}, {2301.5, "B\r\nC\r\n"}}
            << "ends inside the entry of line 4";
        QTest::newRow("a stardate line without its {end}")
            << Bom + "{2300.0000}\r\n"
            << QList<RLogData>{{2300, ""}} << "ends inside the entry of line 1";
        QTest::newRow("header not a stardate")
            << Bom + "{2300.0000}\r\nA\r\n{end}\r\n{23x1.5000}\r\nB\r\n{end}\r\n"
            << QList<RLogData>{{2300, "A\r\n"}} << "the stardate at line 4 is not a number";
        // 2300.5 is a number, but the reader wants the four decimals that the writer produces.
        QTest::newRow("a number not written as the game writes stardates")
            << Bom + "{2300.5}\r\n{end}\r\n"
            << QList<RLogData>{} << "the stardate at line 1 is not a number";
        // Padded to nine characters like a real stardate, so its width is no reason to refuse it;
        // the value itself must be.
        QTest::newRow("not a finite number")
            << Bom + "{      inf}\r\n{end}\r\n"
            << QList<RLogData>{} << "the stardate at line 1 is not a number";
        QTest::newRow("{end} without a stardate line")
            << Bom + "{end}\r\n"
            << QList<RLogData>{} << "does not begin with a stardate line";
        QTest::newRow("text before the first stardate line")
            << Bom + "HELLO\r\n{2300.0000}\r\n{end}\r\n"
            << QList<RLogData>{} << "does not begin with a stardate line";
        QTest::newRow("a blank line before the first stardate line")
            << Bom + "\r\n{2300.0000}\r\n{end}\r\n"
            << QList<RLogData>{} << "does not begin with a stardate line";
        // One mark at most is skipped. A second one belongs to the first line, which then is no
        // stardate line.
        QTest::newRow("a second mark")
            << Bom + Bom + "{2300.0000}\r\n{end}\r\n"
            << QList<RLogData>{} << "does not begin with a stardate line";
        // The length is given because the bytes contain a zero, at which a plain C string would
        // end. All are below 0x80 and so valid UTF-8, which leaves the missing stardate line as
        // the fault.
        QTest::newRow("binary junk") << QByteArray("\x01\x02\x00\x7f\x1b[0m", 8)
                                     << QList<RLogData>{} << "does not begin with a stardate line";
        QTest::newRow("text between entries")
            << Bom + "{2300.0000}\r\nA\r\n{end}\r\nB\r\n{2301.0000}\r\n{end}\r\n"
            << QList<RLogData>{{2300, "A\r\n"}} << "line 4 is outside any entry";
        QTest::newRow("not UTF-8") << Bom + "{2300.0000}\r\nCAF\xC9\r\n{end}\r\n"
                                   << QList<RLogData>{} << "it is not UTF-8 text";
        // The last byte opens a two-byte character that never comes. This is found only at the end
        // of the input, and it outweighs the unfinished entry, which would otherwise have been
        // kept.
        QTest::newRow("a character cut short at the end")
            << Bom + "{2300.0000}\r\nCAF\xC3" << QList<RLogData>{} << "it is not UTF-8 text";
    }
    void Read() {
        QFETCH(QByteArray, content);
        QFETCH(QList<RLogData>, log);
        QFETCH(QString, wrong);
        QTemporaryDir folder;
        // A folder name that a message's text would take for its own placeholders.
        const QString logs = folder.filePath(QStringLiteral("logs %1 %2 %3"));
        QVERIFY(QDir().mkdir(logs));
        const QString path = logs + QStringLiteral("/20261214_133012_1012.txt");
        WriteAll(path, content);

        const RLogFileRead read = ReadLogFile(path);
        QCOMPARE(read.Log, log);
        if (wrong.isEmpty()) {
            QCOMPARE(read.Problem, QString());
        } else {
            QVERIFY2(read.Problem.contains(path), qPrintable(read.Problem));
            QVERIFY2(read.Problem.contains(wrong), qPrintable(read.Problem));
        }
    }

    void FileThatCannotBeReadIsReported_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("wrong");
        QTest::newRow("missing") << "missing"
                                 << "No such file or directory";
        for (const QString& kind : HostileFileKinds()) {
            // Of these kinds only the huge file is refused for its size; the others share one
            // message because they are not regular files.
            QTest::newRow(qPrintable(kind))
                << kind
                << (kind == u"huge file" ? "it is larger than 32 MiB" : "it is not a regular file");
        }
    }
    void FileThatCannotBeReadIsReported() {
        QFETCH(QString, kind);
        QFETCH(QString, wrong);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("20261214_133012_1012.txt"));
        if (kind != u"missing")
            PlaceHostileFile(kind, path);

        const RLogFileRead read = ReadLogFile(path);
        QVERIFY(read.Log.isEmpty());
        QVERIFY2(read.Problem.contains(path) && read.Problem.contains(wrong),
                 qPrintable(read.Problem));
    }

    // The limit is inclusive: a file of exactly 33554432 bytes is read, and one more byte is
    // refused.
    void SizeLimit_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("32 MiB") << qint64(32 << 20) << true;
        QTest::newRow("one byte more") << qint64((32 << 20) + 1) << false;
    }
    void SizeLimit() {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("20261214_133012_1012.txt"));
        const QByteArray head = "{2300.0000}\r\n";
        const QByteArray tail = "\r\n{end}\r\n";
        // The filler makes the file exactly size bytes long: with 13 bytes of head and 9 of tail,
        // the 32 MiB row needs 33554410 of them.
        WriteAll(path, head + QByteArray(size - head.size() - tail.size(), 'x') + tail);

        const RLogFileRead log = ReadLogFile(path);
        if (read) {
            QCOMPARE(log.Problem, QString());
            QCOMPARE(log.Log.size(), 1);
            // The two extra characters are the CR LF at the start of the tail, which ends the
            // filler line and so belongs to the entry's text.
            QCOMPARE(log.Log[0].Text.size(), size - head.size() - tail.size() + 2);
        } else {
            QVERIFY(log.Log.isEmpty());
            QVERIFY2(log.Problem.contains(path) && log.Problem.contains(QStringLiteral("32 MiB")),
                     qPrintable(log.Problem));
        }
    }
};

QTEST_GUILESS_MAIN(LogFileTest)
#include "LogFileTest.moc"
