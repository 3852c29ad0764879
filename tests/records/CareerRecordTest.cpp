// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CareerFixture.h"
#include "CareerSummary.h"

#include <QTest>

#include <sys/stat.h>

// Tests the career record from both ends: what RCareerRecord reads from and writes to record.txt,
// and what ShowCareerSummary prints from the same seven counters. Their order is missions played,
// missions completed, maximum rate, gold, silver and bronze medals, and rating total. Load() has
// to come before AddMission(), since the counters it leaves in the game are what a later mission
// is measured against.
class CareerRecordTest : public QObject {
    Q_OBJECT

private slots:
    void Load_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<RCareerCounters>("counters");
        QTest::addColumn<int>("badLine"); // 0 when the record is sound
        const RCareerCounters four = FourMissionsCounters;
        QTest::newRow("with mark") << Bom + FourMissions << four << 0;
        QTest::newRow("without mark") << FourMissions << four << 0;
        // The seventh number counts even though the file ends right after its last digit.
        QTest::newRow("line feeds only, no end at the last line")
            << QByteArray("4\n2\n1012\n1\n0\n1\n1857") << four << 0;
        QTest::newRow("carriage returns only") << Bom + "4\r2\r1012\r1\r0\r1\r1857\r" << four << 0;
        QTest::newRow("all three line ends mixed")
            << QByteArray("4\r2\n1012\r\n1\r0\n1\r\n1857") << four << 0;
        // Spaces and tabs around a number are dropped, a plus sign is accepted and -0 reads as 0.
        QTest::newRow("blanks around the numbers, signs")
            << QByteArray(" 4\r\n\t2 \r\n+1012\r\n1\r\n-0\r\n1\r\n-3\r\n")
            << RCareerCounters{4, 2, 1012, 1, 0, 1, -3} << 0;
        QTest::newRow("eighth line ignored") << Bom + FourMissions + "junk\r\n" << four << 0;
        QTest::newRow("a long tail after the seventh line")
            << Bom + FourMissions + QByteArray(100000, 'x') << four << 0;
        // After a CR, just the next byte tells whether an LF belongs to the same line end. Here
        // that byte is an x, and the line it starts has no end at all.
        QTest::newRow("cut off after the seventh line's CR, a long tail with no line end")
            << QByteArray("4\r2\r1012\r1\r0\r1\r1857\r") + QByteArray(100000, 'x') << four << 0;
        QTest::newRow("the int range") << QByteArray("2147483647\n-2147483648\n0\n0\n0\n0\n0\n")
                                       << RCareerCounters{INT_MAX, INT_MIN, 0, 0, 0, 0, 0} << 0;
        QTest::newRow("letters") << QByteArray("4\r\n2\r\nabc\r\n1\r\n0\r\n1\r\n1857\r\n")
                                 << RCareerCounters{4, 2, 0, 0, 0, 0, 0} << 3;
        QTest::newRow("digits then letters") << Bom + "4\r\n2\r\n12abc\r\n1\r\n0\r\n1\r\n1857\r\n"
                                             << RCareerCounters{4, 2, 0, 0, 0, 0, 0} << 3;
        // 1.5 is not cut down to 1: the whole line is bad, so the second counter is 0.
        QTest::newRow("a fraction") << QByteArray("4\r\n1.5\r\n1012\r\n1\r\n0\r\n1\r\n1857\r\n")
                                    << RCareerCounters{4, 0, 0, 0, 0, 0, 0} << 2;
        // An empty line does not pass for a zero. The fourth counter is 0 either way, but the line
        // is reported and the counters after it are lost.
        QTest::newRow("empty line") << QByteArray("4\r\n2\r\n1012\r\n\r\n0\r\n1\r\n1857\r\n")
                                    << RCareerCounters{4, 2, 1012, 0, 0, 0, 0} << 4;
        QTest::newRow("blanks inside a number")
            << QByteArray("4\r\n2\r\n10 12\r\n1\r\n0\r\n1\r\n1857\r\n")
            << RCareerCounters{4, 2, 0, 0, 0, 0, 0} << 3;
        // C2 A0 is a no-break space in UTF-8. The literal is split after it because a hex escape
        // takes in all hex digits that follow, here those of 1012.
        QTest::newRow("a blank that is no space or tab")
            << QByteArray("4\r\n2\r\n\xC2\xA0"
                          "1012\r\n1\r\n0\r\n1\r\n1857\r\n")
            << RCareerCounters{4, 2, 0, 0, 0, 0, 0} << 3;
        // The bad line is the one that is not there: six lines were read, so the seventh is
        // reported.
        QTest::newRow("missing last line") << Bom + "4\r\n2\r\n1012\r\n1\r\n0\r\n1\r\n"
                                           << RCareerCounters{4, 2, 1012, 1, 0, 1, 0} << 7;
        // One more than INT_MAX; it must neither wrap round nor be clamped.
        QTest::newRow("above the int range")
            << QByteArray("4\r\n2\r\n1012\r\n1\r\n0\r\n2147483648\r\n1857\r\n")
            << RCareerCounters{4, 2, 1012, 1, 0, 0, 0} << 6;
        QTest::newRow("below the int range")
            << QByteArray("-2147483649\r\n2\r\n1012\r\n1\r\n0\r\n1\r\n1857\r\n")
            << RCareerCounters{} << 1;
        // The length is given because the zero byte would otherwise end the text after the first
        // line.
        QTest::newRow("binary junk") << QByteArray("4\r\n\x00\x9f\xff\x01\r\n", 9)
                                     << RCareerCounters{4, 0, 0, 0, 0, 0, 0} << 2;
        // C3 opens a two-byte UTF-8 sequence that the CR cannot complete, so the 2 before it does
        // not count either.
        QTest::newRow("bytes that are not UTF-8 after a number")
            << QByteArray("4\r\n2\xC3\r\n1012\r\n1\r\n0\r\n1\r\n1857\r\n")
            << RCareerCounters{4, 0, 0, 0, 0, 0, 0} << 2;
        QTest::newRow("empty file") << QByteArray() << RCareerCounters{} << 1;
        QTest::newRow("only the mark") << Bom << RCareerCounters{} << 1;
        QTest::newRow("a line longer than a record can be")
            << "4\r\n2\r\n" + QByteArray(5000, '1') + "\r\n1\r\n0\r\n1\r\n1857\r\n"
            << RCareerCounters{4, 2, 0, 0, 0, 0, 0} << 3;
        QTest::newRow("a megabyte of line ends")
            << QByteArray(1 << 20, '\n') << RCareerCounters{} << 1;
    }
    void Load() {
        QFETCH(QByteArray, content);
        QFETCH(RCareerCounters, counters);
        QFETCH(int, badLine);
        Documents docs;
        WriteAll(docs.Record(), content);
        Player player;

        const QString problem = RCareerRecord(docs.Path).Load(player.Game);
        // Player starts with 9 in each counter, so a counter that Load() left untouched would show
        // up here, even where 0 is expected.
        QCOMPARE(CareerCounters(player.Game), counters);
        if (badLine == 0) {
            QCOMPARE(problem, QString());
            // Loading a sound record does not rewrite it: missing marks, other line ends and extra
            // lines stay as they were.
            QCOMPARE(ReadAll(docs.Record()), content);
            QCOMPARE(NamesIn(docs.Path), QStringList{"record.txt"});
            return;
        }
        QVERIFY2(problem.contains(docs.Record()), qPrintable(problem));
        QVERIFY2(problem.contains(QStringLiteral("line %1 ").arg(badLine)), qPrintable(problem));
        // The damaged file is kept as it was, and the record now holds what the game holds.
        QVERIFY2(problem.contains(docs.Kept()), qPrintable(problem));
        QCOMPARE(ReadAll(docs.Kept()), content);
        QCOMPARE(ReadAll(docs.Record()), RecordBytes(counters));
        QCOMPARE(NamesIn(docs.Path), (QStringList{"record-damaged.txt", "record.txt"}));
    }

    // None of these may stop the start-up or fill the memory; each is kept as it is.
    void HostileRecordIsKeptAside_data() {
        QTest::addColumn<QString>("kind");
        for (const QString& kind : HostileFileKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void HostileRecordIsKeptAside() {
        QFETCH(QString, kind);
        Documents docs;
        PlaceHostileFile(kind, docs.Record());
        // lstat describes the entry itself; stat would follow a symbolic link and describe its
        // target.
        struct stat before {};
        QCOMPARE(::lstat(QFile::encodeName(docs.Record()).constData(), &before), 0);
        Player player;

        const QString problem = RCareerRecord(docs.Path).Load(player.Game);
        QCOMPARE(CareerCounters(player.Game), RCareerCounters{});
        QVERIFY2(problem.contains(docs.Record()) && problem.contains(docs.Kept()),
                 qPrintable(problem));
        struct stat kept {};
        QCOMPARE(::lstat(QFile::encodeName(docs.Kept()).constData(), &kept), 0);
        // The same inode means that the entry was moved to its new name, not copied. The mode
        // covers both the file type and the permissions.
        QCOMPARE(kept.st_ino, before.st_ino);
        QCOMPARE(kept.st_mode, before.st_mode);
        QCOMPARE(ReadAll(docs.Record()), RecordBytes({}));
    }

    void MissingRecordIsNoProblem() {
        Documents docs;
        Player player;
        // Load() sets the counters to 0 here too, not leaving the 9s, and creates no file.
        QCOMPARE(RCareerRecord(docs.Path).Load(player.Game), QString());
        QCOMPARE(CareerCounters(player.Game), RCareerCounters{});
        QCOMPARE(NamesIn(docs.Path), QStringList());
    }

    void MissionEndWritesSevenLinesAfterTheMark() {
        Documents docs;
        WriteAll(docs.Record(), Bom + FourMissions + "an eighth line\r\n");
        Player player;
        RCareerRecord record(docs.Path);
        QCOMPARE(record.Load(player.Game), QString());
        // Changes the total directly and leaves MissionsPlayed alone. The record still says 4
        // afterwards, so AddMission() does not count the mission itself: the game must do that
        // before the call.
        player.Game.RatingTotal = -12;

        QCOMPARE(record.AddMission(player.Game), QString());
        QCOMPARE(ReadAll(docs.Record()), Bom + "4\r\n2\r\n1012\r\n1\r\n0\r\n1\r\n-12\r\n");
        QCOMPARE(NamesIn(docs.Path), QStringList{"record.txt"});

        // A second player and a new RCareerRecord read the file back, so the comparison rests on
        // what was written and not on anything kept in memory.
        Player loaded;
        QCOMPARE(RCareerRecord(docs.Path).Load(loaded.Game), QString());
        QCOMPARE(CareerCounters(loaded.Game), CareerCounters(player.Game));
    }

    // Two folders that cannot hold a file: one does not exist, the other's name belongs to an
    // ordinary file.
    void FailedSaveLeavesTheOldRecord_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("missing folder") << QStringLiteral("missing/");
        QTest::newRow("folder is a file") << QStringLiteral("file/");
    }
    void FailedSaveLeavesTheOldRecord() {
        QFETCH(QString, where);
        Documents docs;
        WriteAll(docs.File(QStringLiteral("file")), "not a folder");
        WriteAll(docs.Record(), FourMissions);
        Player player;
        RCareerRecord record(docs.File(where));
        // Even in a folder that cannot be used, a record that is not there counts as missing and
        // gives no message; the trouble is reported at the save.
        QCOMPARE(record.Load(player.Game), QString());
        // Seven different values, so that a counter reset or swapped by the failed save would be
        // noticed.
        SetCareerCounters(player.Game, {123456, 2, 3, 4, 5, 6, 7});

        const QString problem = record.AddMission(player.Game);
        QVERIFY2(problem.contains(record.Path()), qPrintable(problem));
        QCOMPARE(CareerCounters(player.Game), (RCareerCounters{123456, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(ReadAll(docs.Record()), FourMissions);
        // The failed save leaves no temporary file behind and does not create the missing folder.
        QCOMPARE(NamesIn(docs.Path), (QStringList{"file", "record.txt"}));
    }

    // A mission the record did not take is added with the next one that it takes.
    void AMissionNotSavedIsAddedWithTheNext() {
        Documents docs;
        const QString later = docs.File(QStringLiteral("later/"));
        // The same object has to see both missions, as it must still know after the failed save
        // that the first one was not written.
        RCareerRecord record(later);
        Player player;
        QCOMPARE(record.Load(player.Game), QString());
        LoseAMission(player.Game);
        QVERIFY(!record.AddMission(player.Game).isEmpty());

        QVERIFY(QDir().mkdir(later));
        LoseAMission(player.Game);
        QCOMPARE(record.AddMission(player.Game), QString());
        // The game went from 0 to 1 to 2 missions. The record holds 2, not 1, so the failed save
        // did not move the starting point for the next one.
        QCOMPARE(ReadAll(record.Path()), RecordBytes({2, 0, 0, 0, 0, 0, 0}));
    }

    // Earlier kept copies stay as they are, and no kept copy looks like a captain's log
    // to the log book, which lists "*_*.txt".
    void KeptCopiesAreNeverReplaced() {
        Documents docs;
        WriteAll(docs.Kept(), "first");
        WriteAll(docs.File(QStringLiteral("record-damaged-2.txt")), "second");
        WriteAll(docs.Record(), "third");
        Player player;

        const QString problem = RCareerRecord(docs.Path).Load(player.Game);
        const QString third = docs.File(QStringLiteral("record-damaged-3.txt"));
        QVERIFY2(problem.contains(third), qPrintable(problem));
        QCOMPARE(ReadAll(docs.Kept()), QByteArray("first"));
        QCOMPARE(ReadAll(docs.File(QStringLiteral("record-damaged-2.txt"))), QByteArray("second"));
        QCOMPARE(ReadAll(third), QByteArray("third"));
        QCOMPARE(QDir(docs.Path).entryList({"*_*.txt"}), QStringList());
    }

    // With no name left to keep it under, a damaged record stays where it is: neither the
    // start nor a mission end replaces it.
    void DamagedRecordWithoutAFreeNameStays() {
        Documents docs;
        WriteAll(docs.Kept(), "kept");
        // The plain name stands for number 1, so with 2 to 1000 all thousand names are in use.
        for (int number = 2; number <= 1000; ++number)
            WriteAll(docs.File(QStringLiteral("record-damaged-%1.txt").arg(number)), "kept");
        WriteAll(docs.Record(), "4\r\nfour\r\n");
        Player player;
        RCareerRecord record(docs.Path);

        const QString problem = record.Load(player.Game);
        QVERIFY2(problem.contains(docs.Record()) && problem.contains(QStringLiteral("line 2 ")),
                 qPrintable(problem));
        // The sound first line is still used, although the file could not be moved away.
        QCOMPARE(CareerCounters(player.Game), (RCareerCounters{4, 0, 0, 0, 0, 0, 0}));
        LoseAMission(player.Game);
        QVERIFY(record.AddMission(player.Game).contains(docs.Record()));
        QCOMPARE(ReadAll(docs.Record()), QByteArray("4\r\nfour\r\n"));
        // The thousand kept copies and the record itself: no further name was tried and nothing
        // was removed.
        QCOMPARE(NamesIn(docs.Path).size(), 1001);
    }

    // A record damaged while the game ran is kept when the mission end finds it, and the
    // mission goes to what could be read of it.
    void DamageFoundAtTheMissionEnd() {
        Documents docs;
        WriteAll(docs.Record(), FourMissions);
        Player player;
        RCareerRecord record(docs.Path);
        // This load sets the starting point of 4 missions; the file is then replaced behind the
        // record's back.
        QCOMPARE(record.Load(player.Game), QString());
        WriteAll(docs.Record(), "7\r\nseven\r\n");
        LoseAMission(player.Game);

        const QString problem = record.AddMission(player.Game);
        QVERIFY2(problem.contains(docs.Kept()) && problem.contains(QStringLiteral("line 2 ")),
                 qPrintable(problem));
        QCOMPARE(ReadAll(docs.Kept()), QByteArray("7\r\nseven\r\n"));
        // The file gives 7 before its bad line and the game gained one mission since the load,
        // from 4 to 5, so 7 + 1 = 8. The maximum rate is not a sum: the larger of the file's 0 and
        // the game's 1012 stays. The other counters gained nothing and stay at the file's 0.
        const RCareerCounters expected = {8, 0, 1012, 0, 0, 0, 0};
        QCOMPARE(ReadAll(docs.Record()), RecordBytes(expected));
        // The game takes over the merged counters too, so its 2 completed missions become 0, as in
        // the file.
        QCOMPARE(CareerCounters(player.Game), expected);
    }

    // Without a documents folder the record is read from where it is written.
    void WithoutADocumentsFolderTheCurrentFolderHoldsTheRecord() {
        QTemporaryDir current;
        // The current folder belongs to the whole process, so it has to be put back for the tests
        // that follow.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current.path()));
        WriteAll(QStringLiteral("record.txt"), FourMissions);
        Player player;
        // Braces are needed: with round brackets this line would declare a function instead of an
        // object.
        RCareerRecord record{QString()};
        const QString loaded = record.Load(player.Game);
        LoseAMission(player.Game);
        const QString added = record.AddMission(player.Game);
        // Goes back before the results are compared, because a failed QCOMPARE returns at once and
        // would leave later tests in a folder that is deleted with this QTemporaryDir.
        QVERIFY(QDir::setCurrent(previous));

        QCOMPARE(loaded, QString());
        QCOMPARE(added, QString());
        QCOMPARE(ReadAll(current.filePath(QStringLiteral("record.txt"))),
                 RecordBytes({5, 2, 1012, 1, 0, 1, 1857}));
    }

    void Summary_data() {
        QTest::addColumn<RCareerCounters>("counters");
        QTest::addColumn<QStringList>("lines");
        const QStringList head = {"YOUR CAREER", ""};
        QTest::newRow("first run")
            << RCareerCounters{}
            << head + QStringList{"0 MISSIONS (0 COMPLETED)", "GOLD MEDAL  :0", "SILVER MEDAL:0",
                                  "BRONZ MEDAL :0"};
        // Without a completed mission there is nothing to average, so both rate lines are left
        // out, not shown as 0.
        QTest::newRow("one lost mission")
            << RCareerCounters{1, 0, 0, 0, 0, 0, 0}
            << head + QStringList{"1 MISSIONS (0 COMPLETED)", "GOLD MEDAL  :0", "SILVER MEDAL:0",
                                  "BRONZ MEDAL :0"};
        // The average is taken over the 3 completed missions, not the 5 played: 2537 / 3 = 845.67,
        // shown as 845.7 and padded with a blank to six characters.
        QTest::newRow("three won")
            << RCareerCounters{5, 3, 1012, 1, 2, 0, 2537}
            << head + QStringList{"5 MISSIONS (3 COMPLETED)", "GOLD MEDAL  :1",
                                  "SILVER MEDAL:2",           "BRONZ MEDAL :0",
                                  "AVERAGE RATE: 845.7",      "MAXIMUM RATE:1012"};
        // 2147483647 / 2 = 1073741823.5 takes twelve characters: the field grows instead of
        // cutting the number, and the half is not lost to integer division.
        QTest::newRow("average beyond six characters")
            << RCareerCounters{2, 2, INT_MAX, 2, 0, 0, INT_MAX}
            << head + QStringList{"2 MISSIONS (2 COMPLETED)",
                                  "GOLD MEDAL  :2",
                                  "SILVER MEDAL:0",
                                  "BRONZ MEDAL :0",
                                  "AVERAGE RATE:1073741823.5",
                                  "MAXIMUM RATE:2147483647"};
    }
    void Summary() {
        QFETCH(RCareerCounters, counters);
        QFETCH(QStringList, lines);
        GameFixture f(std::vector<double>{});
        SetCareerCounters(f.Game, counters);
        RCellGrid screen(56, 20);
        // Something for the summary to clear: its text would show up in the rows compared below,
        // and its red in the colour check.
        screen.WriteLine(QStringLiteral("AN OLD LINE"), Colours::Red);

        ShowCareerSummary(f.Game, screen);
        QStringList shown;
        for (int row = 0; row < screen.Rows; ++row)
            shown.append(screen.RowText(row).trimmed());
        QCOMPARE(shown.mid(0, lines.size()), lines);
        // All rows below the summary must be blank. An empty row equals QString(), as Qt treats
        // null and empty strings as equal in comparisons.
        QCOMPARE(shown.mid(lines.size()), QStringList(screen.Rows - lines.size(), QString()));
        // Blank cells are checked as well, so a cleared cell must also have lost its old colour.
        for (const ScreenCell& cell : screen.Cells)
            QCOMPARE(cell.Colour, Colours::White);
        // The summary is for the screen only, never for the captain's log.
        QVERIFY(f.Game.Log.isEmpty());
        QVERIFY(f.Lines.isEmpty());
    }
};

// Runs on a QCoreApplication, so these tests need no display; code that opens a widget could not
// be tested here.
QTEST_GUILESS_MAIN(CareerRecordTest)
#include "CareerRecordTest.moc"
