#include "CareerRecord.h"
#include "CareerSummary.h"
#include "GameFixture.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <array>
#include <csignal>
#include <optional>

namespace {

using Counters = std::array<int, 7>; // in the order of the record's lines

Counters CountersOf(const RQuorvex& game) {
    return {game.MissionsPlayed, game.MissionsWon,  game.BestRating, game.GoldMedals,
            game.SilverMedals,   game.BronzeMedals, game.RatingTotal};
}

void SetCounters(RQuorvex& game, const Counters& c) {
    game.MissionsPlayed = c[0];
    game.MissionsWon = c[1];
    game.BestRating = c[2];
    game.GoldMedals = c[3];
    game.SilverMedals = c[4];
    game.BronzeMedals = c[5];
    game.RatingTotal = c[6];
}

const QByteArray FourMissions = "4\r\n2\r\n1012\r\n1\r\n0\r\n1\r\n1857\r\n";

// Files larger than a few bytes cannot be written while it lives, not even by root.
struct FileSizeLimit {
    rlimit Saved{};
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &Saved);
        rlimit limit = Saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &Saved); }
};

} // namespace

Q_DECLARE_METATYPE(Counters)

class CareerRecordTest : public QObject {
    Q_OBJECT

private slots:
    void Load_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Counters>("counters");
        QTest::addColumn<int>("badLine"); // 0 when the record is sound
        QTest::newRow("with mark")
            << Bom + FourMissions << Counters{4, 2, 1012, 1, 0, 1, 1857} << 0;
        QTest::newRow("without mark") << FourMissions << Counters{4, 2, 1012, 1, 0, 1, 1857} << 0;
        QTest::newRow("line feeds only, no end at the last line")
            << QByteArray("4\n2\n1012\n1\n0\n1\n1857") << Counters{4, 2, 1012, 1, 0, 1, 1857} << 0;
        QTest::newRow("blanks around the numbers, signs")
            << QByteArray(" 4\r\n\t2 \r\n+1012\r\n1\r\n-0\r\n1\r\n-3\r\n")
            << Counters{4, 2, 1012, 1, 0, 1, -3} << 0;
        QTest::newRow("eighth line ignored") << Bom + FourMissions + "junk\r\n"
                                             << Counters{4, 2, 1012, 1, 0, 1, 1857} << 0;
        QTest::newRow("the int range") << QByteArray("2147483647\n-2147483648\n0\n0\n0\n0\n0\n")
                                       << Counters{INT_MAX, INT_MIN, 0, 0, 0, 0, 0} << 0;
        QTest::newRow("letters") << QByteArray("4\r\n2\r\nabc\r\n1\r\n0\r\n1\r\n1857\r\n")
                                 << Counters{4, 2, 0, 0, 0, 0, 0} << 3;
        QTest::newRow("digits then letters") << Bom + "4\r\n2\r\n12abc\r\n1\r\n0\r\n1\r\n1857\r\n"
                                             << Counters{4, 2, 0, 0, 0, 0, 0} << 3;
        QTest::newRow("a fraction") << QByteArray("4\r\n1.5\r\n1012\r\n1\r\n0\r\n1\r\n1857\r\n")
                                    << Counters{4, 0, 0, 0, 0, 0, 0} << 2;
        QTest::newRow("empty line") << QByteArray("4\r\n2\r\n1012\r\n\r\n0\r\n1\r\n1857\r\n")
                                    << Counters{4, 2, 1012, 0, 0, 0, 0} << 4;
        QTest::newRow("blanks inside a number")
            << QByteArray("4\r\n2\r\n10 12\r\n1\r\n0\r\n1\r\n1857\r\n")
            << Counters{4, 2, 0, 0, 0, 0, 0} << 3;
        QTest::newRow("missing last line") << Bom + "4\r\n2\r\n1012\r\n1\r\n0\r\n1\r\n"
                                           << Counters{4, 2, 1012, 1, 0, 1, 0} << 7;
        QTest::newRow("above the int range")
            << QByteArray("4\r\n2\r\n1012\r\n1\r\n0\r\n2147483648\r\n1857\r\n")
            << Counters{4, 2, 1012, 1, 0, 0, 0} << 6;
        QTest::newRow("below the int range")
            << QByteArray("-2147483649\r\n2\r\n1012\r\n1\r\n0\r\n1\r\n1857\r\n")
            << Counters{0, 0, 0, 0, 0, 0, 0} << 1;
        QTest::newRow("binary junk")
            << QByteArray("4\r\n\x00\x9f\xff\x01\r\n", 9) << Counters{4, 0, 0, 0, 0, 0, 0} << 2;
        QTest::newRow("empty file") << QByteArray() << Counters{} << 1;
        QTest::newRow("only the mark") << Bom << Counters{} << 1;
    }
    void Load() {
        QFETCH(QByteArray, content);
        QFETCH(Counters, counters);
        QFETCH(int, badLine);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("record.txt"));
        WriteAll(path, content);
        GameFixture f(std::vector<double>{});
        // Whatever the game held before, the record decides every counter.
        SetCounters(f.Game, {9, 9, 9, 9, 9, 9, 9});

        const QString problem = LoadCareerRecord(f.Game, path);
        QCOMPARE(CountersOf(f.Game), counters);
        if (badLine == 0) {
            QCOMPARE(problem, QString());
        } else {
            QVERIFY2(problem.contains(path), qPrintable(problem));
            QVERIFY2(problem.contains(QStringLiteral("line %1").arg(badLine)), qPrintable(problem));
        }
    }

    void MissingRecordIsNoProblem() {
        QTemporaryDir folder;
        GameFixture f(std::vector<double>{});
        SetCounters(f.Game, {9, 9, 9, 9, 9, 9, 9});
        QCOMPARE(LoadCareerRecord(f.Game, CareerRecordPath(folder.path() + u'/')), QString());
        QCOMPARE(CountersOf(f.Game), Counters{});
    }

    void SaveWritesSevenLinesAfterTheMark() {
        QTemporaryDir folder;
        const QString path = CareerRecordPath(folder.path() + u'/');
        QCOMPARE(path, folder.filePath(QStringLiteral("record.txt")));
        WriteAll(path, QByteArray(500, 'x')); // an older, longer file is replaced whole
        GameFixture f(std::vector<double>{});
        SetCounters(f.Game, {4, 2, 1012, 1, 0, 1, -12});

        QCOMPARE(SaveCareerRecord(f.Game, path), QString());
        QCOMPARE(ReadAll(path), Bom + "4\r\n2\r\n1012\r\n1\r\n0\r\n1\r\n-12\r\n");
        // Nothing but the record is left in the folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"record.txt"});

        GameFixture loaded(std::vector<double>{});
        QCOMPARE(LoadCareerRecord(loaded.Game, path), QString());
        QCOMPARE(CountersOf(loaded.Game), CountersOf(f.Game));
    }

    void FailedSaveLeavesTheOldRecord_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("missing folder") << QStringLiteral("missing/record.txt");
        QTest::newRow("folder is a file") << QStringLiteral("file/record.txt");
        QTest::newRow("writing stops midway") << QStringLiteral("record.txt");
    }
    void FailedSaveLeavesTheOldRecord() {
        QFETCH(QString, where);
        QTemporaryDir folder;
        WriteAll(folder.filePath(QStringLiteral("file")), "not a folder");
        const QString path = folder.filePath(where);
        const QByteArray old = Bom + FourMissions;
        WriteAll(folder.filePath(QStringLiteral("record.txt")), old);
        GameFixture f(std::vector<double>{});
        SetCounters(f.Game, {123456, 2, 3, 4, 5, 6, 7});

        std::optional<FileSizeLimit> limit;
        if (where == u"record.txt")
            limit.emplace(8);
        const QString problem = SaveCareerRecord(f.Game, path);
        limit.reset();
        QVERIFY2(problem.contains(path), qPrintable(problem));
        QCOMPARE(ReadAll(folder.filePath(QStringLiteral("record.txt"))), old);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"file", "record.txt"}));
    }

    void Summary_data() {
        QTest::addColumn<Counters>("counters");
        QTest::addColumn<QStringList>("lines");
        const QStringList head = {"YOUR CAREER", ""};
        QTest::newRow("first run")
            << Counters{}
            << head + QStringList{"0 MISSIONS (0 COMPLETED)", "GOLD MEDAL  :0", "SILVER MEDAL:0",
                                  "BRONZ MEDAL :0"};
        QTest::newRow("one lost mission")
            << Counters{1, 0, 0, 0, 0, 0, 0}
            << head + QStringList{"1 MISSIONS (0 COMPLETED)", "GOLD MEDAL  :0", "SILVER MEDAL:0",
                                  "BRONZ MEDAL :0"};
        QTest::newRow("three won")
            << Counters{5, 3, 1012, 1, 2, 0, 2537}
            << head + QStringList{"5 MISSIONS (3 COMPLETED)", "GOLD MEDAL  :1",
                                  "SILVER MEDAL:2",           "BRONZ MEDAL :0",
                                  "AVERAGE RATE: 845.7",      "MAXIMUM RATE:1012"};
        QTest::newRow("average beyond six characters")
            << Counters{2, 2, INT_MAX, 2, 0, 0, INT_MAX}
            << head + QStringList{"2 MISSIONS (2 COMPLETED)",
                                  "GOLD MEDAL  :2",
                                  "SILVER MEDAL:0",
                                  "BRONZ MEDAL :0",
                                  "AVERAGE RATE:1073741823.5",
                                  "MAXIMUM RATE:2147483647"};
    }
    void Summary() {
        QFETCH(Counters, counters);
        QFETCH(QStringList, lines);
        GameFixture f(std::vector<double>{});
        SetCounters(f.Game, counters);
        RCellGrid screen(56, 20);
        screen.WriteLine(QStringLiteral("AN OLD LINE"), Colours::Red);

        ShowCareerSummary(f.Game, screen);
        QStringList shown;
        for (int row = 0; row < screen.Rows; ++row)
            shown.append(screen.RowText(row).trimmed());
        QCOMPARE(shown.mid(0, lines.size()), lines);
        QCOMPARE(shown.mid(lines.size()), QStringList(screen.Rows - lines.size(), QString()));
        for (const ScreenCell& cell : screen.Cells)
            QCOMPARE(cell.Colour, Colours::White);
        // The summary is for the screen only, never for the captain's log.
        QVERIFY(f.Game.Log.isEmpty());
        QVERIFY(f.Lines.isEmpty());
    }
};

QTEST_GUILESS_MAIN(CareerRecordTest)
#include "CareerRecordTest.moc"
