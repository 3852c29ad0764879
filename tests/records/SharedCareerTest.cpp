// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CareerFixture.h"
#include "LogFile.h"

#include <QFileInfo>
#include <QLockFile>
#include <QTest>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace {

// One copy of the game in a process of its own: plays missions one after another, each
// added to the record at its end, every other one won. Returns the exit status: 0 when
// every file was written.
int PlayMissions(const QString& folder, int copy, int missions) {
    Player player;
    RQuorvex& game = player.Game;
    RCareerRecord record(folder);
    if (!record.Load(game).isEmpty())
        return 1;
    for (int mission = 0; mission < missions; ++mission) {
        ++game.MissionsPlayed;
        if (mission % 2 == 1) {
            ++game.MissionsWon;
            game.BestRating = std::max(game.BestRating, copy * 1000 + mission);
            game.RatingTotal += 10;
        }
        if (!record.AddMission(game).isEmpty())
            return 2;
    }
    return 0;
}

// Waits for a child process; true when it ended with status 0.
bool EndedWell(pid_t child) {
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Fills folder with files of one page each until the file system takes no more.
void FillUp(const QString& folder) {
    const QByteArray page(4096, 'x');
    for (int i = 0;; ++i) {
        const int fd = ::open(QFile::encodeName(folder + QString::number(i)).constData(),
                              O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0)
            return;
        const bool written = ::write(fd, page.constData(), page.size()) == page.size();
        ::close(fd);
        if (!written)
            return;
    }
}

// What the game says when it adds a mission to its record and writes the mission's log in
// folder, on a small file system of its own (mounted there with options, then filled up)
// in a child process. Null when no file system can be mounted here.
QString MessagesOnAFullFileSystem(const QString& folder, const QByteArray& options) {
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // A mount namespace of its own: the mount ends with the child, and no one else sees it.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("quorvex-test", QFile::encodeName(folder).constData(), "tmpfs", 0,
                    options.constData()) != 0)
            ::_exit(2);
        FillUp(folder);
        Player player;
        RCareerRecord record(folder, std::chrono::milliseconds(0));
        LoseAMission(player.Game);
        const QByteArray messages =
            (record.AddMission(player.Game) + u'\n' +
             WriteLogFile(player.Game, record.Folder(), QDateTime::currentDateTime()).Problem)
                .toUtf8();
        ::_exit(::write(channel[1], messages.constData(), messages.size()) == messages.size() ? 0
                                                                                              : 1);
    }
    ::close(channel[1]);
    QByteArray messages;
    char chunk[4096];
    for (ssize_t got; (got = ::read(channel[0], chunk, sizeof chunk)) > 0;)
        messages.append(chunk, got);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? QString::fromUtf8(messages) : QString();
}

} // namespace

// Several copies of the game the user runs share one record: each adds its own missions
// to what the others added.
class SharedCareerTest : public QObject {
    Q_OBJECT

private slots:
    void AddsThisMissionToTheRecordOnDisk_data() {
        QTest::addColumn<RCareerCounters>("loaded");
        QTest::addColumn<QByteArray>("onDisk"); // at the mission end; null when it is gone
        QTest::addColumn<RCareerCounters>("game");
        QTest::addColumn<RCareerCounters>("sum");
        const RCareerCounters four = FourMissionsCounters;
        QTest::newRow("no other copy")
            << four << RecordBytes(four) << RCareerCounters{5, 3, 1200, 2, 0, 1, 3057}
            << RCareerCounters{5, 3, 1200, 2, 0, 1, 3057};
        QTest::newRow("another copy won and lost meanwhile")
            << four << RecordBytes({6, 3, 1100, 2, 0, 1, 2957})
            << RCareerCounters{5, 3, 900, 1, 1, 1, 2757}
            << RCareerCounters{7, 4, 1100, 2, 1, 1, 3857};
        QTest::newRow("this copy's best is the best")
            << four << RecordBytes({5, 3, 1100, 2, 0, 1, 2957})
            << RCareerCounters{5, 3, 1500, 2, 0, 1, 3357}
            << RCareerCounters{6, 4, 1500, 3, 0, 1, 4457};
        QTest::newRow("the player removed the record")
            << four << QByteArray() << RCareerCounters{5, 2, 1012, 1, 0, 1, 1857}
            << RCareerCounters{1, 0, 1012, 0, 0, 0, 0};
        QTest::newRow("counters stop at the top")
            << RCareerCounters{1, 1, 1000, 1, 0, 0, 1000}
            << RecordBytes({INT_MAX - 1, 5, 1000, 5, 0, 0, INT_MAX - 100})
            << RCareerCounters{2, 2, 1200, 2, 0, 0, 2200}
            << RCareerCounters{INT_MAX, 6, 1200, 6, 0, 0, INT_MAX};
        QTest::newRow("a hand-made record far below 0")
            << RCareerCounters{} << RecordBytes({0, 0, 0, 0, 0, 0, INT_MIN})
            << RCareerCounters{1, 1, 900, 0, 1, 0, 900}
            << RCareerCounters{1, 1, 900, 0, 1, 0, INT_MIN + 900};
    }
    void AddsThisMissionToTheRecordOnDisk() {
        QFETCH(RCareerCounters, loaded);
        QFETCH(QByteArray, onDisk);
        QFETCH(RCareerCounters, game);
        QFETCH(RCareerCounters, sum);
        Documents docs;
        WriteAll(docs.Record(), RecordBytes(loaded));
        Player player;
        RCareerRecord record(docs.Path);
        QCOMPARE(record.Load(player.Game), QString());
        if (onDisk.isNull())
            QVERIFY(QFile::remove(docs.Record()));
        else
            WriteAll(docs.Record(), onDisk);
        SetCareerCounters(player.Game, game);

        QCOMPARE(record.AddMission(player.Game), QString());
        QCOMPARE(ReadAll(docs.Record()), RecordBytes(sum));
        QCOMPARE(CareerCounters(player.Game), sum);

        // The next mission adds itself alone: the one before is in the record already.
        LoseAMission(player.Game);
        QCOMPARE(record.AddMission(player.Game), QString());
        RCareerCounters next = sum;
        next[0] = sum[0] == INT_MAX ? INT_MAX : sum[0] + 1;
        QCOMPARE(ReadAll(docs.Record()), RecordBytes(next));
    }

    // The mission end adds to the record before the career summary shows it.
    void TheCareerSummaryShowsEveryCopysMissions() {
        Documents docs;
        WriteAll(docs.Record(), FourMissions);
        QuietMission first, second;
        RCareerRecord firstRecord(docs.Path), secondRecord(docs.Path);
        first.Host.Career = &firstRecord;
        second.Host.Career = &secondRecord;
        QCOMPARE(firstRecord.Load(first.Game), QString());
        QCOMPARE(secondRecord.Load(second.Game), QString());

        first.Game.Debug();
        second.Game.Debug();
        QCOMPARE(first.Host.Message.RowText(2).trimmed(),
                 QStringLiteral("5 MISSIONS (3 COMPLETED)"));
        QCOMPARE(second.Host.Message.RowText(2).trimmed(),
                 QStringLiteral("6 MISSIONS (4 COMPLETED)"));
    }

    void CopiesPlayingAtOnceLoseNoMission() {
        Documents docs;
        constexpr int copies = 4;
        constexpr int missions = 25;
        std::vector<pid_t> children;
        for (int copy = 0; copy < copies; ++copy) {
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0)
                ::_exit(PlayMissions(docs.Path, copy, missions));
            children.push_back(child);
        }
        for (pid_t child : children)
            QVERIFY(EndedWell(child));

        Player player;
        QCOMPARE(RCareerRecord(docs.Path).Load(player.Game), QString());
        QCOMPARE(CareerCounters(player.Game), (RCareerCounters{100, 48, 3023, 0, 0, 0, 480}));
        QCOMPARE(NamesIn(docs.Path), QStringList{"record.txt"});
    }

    void ALockLeftByACopyThatDiedIsTakenOver() {
        Documents docs;
        const QString lockFile = docs.File(QStringLiteral("record.lock"));
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            QLockFile lock(lockFile);
            ::_exit(lock.tryLock() ? 0 : 1); // ends without unlocking
        }
        QVERIFY(EndedWell(child));
        QVERIFY(QFileInfo::exists(lockFile));
        WriteAll(docs.File(QStringLiteral("record.txt.AbCdEf")), "cut short");

        Player player;
        RCareerRecord record(docs.Path);
        QCOMPARE(record.Load(player.Game), QString());
        LoseAMission(player.Game);
        QCOMPARE(record.AddMission(player.Game), QString());
        QCOMPARE(NamesIn(docs.Path), QStringList{"record.txt"});
        QCOMPARE(ReadAll(docs.Record()), RecordBytes({1, 0, 0, 0, 0, 0, 0}));
    }

    // Another copy in the middle of a save holds the lock: nothing of the folder changes.
    void NothingChangesWhileAnotherCopyHoldsTheLock() {
        Documents docs;
        WriteAll(docs.Record(), "4\r\nfour\r\n");
        WriteAll(docs.File(QStringLiteral("record.txt.AbCdEf")), "being saved");
        QLockFile other(docs.File(QStringLiteral("record.lock")));
        QVERIFY(other.tryLock());
        Player player;
        RCareerRecord record(docs.Path, std::chrono::milliseconds(0));

        const QString loaded = record.Load(player.Game);
        QVERIFY2(loaded.contains(docs.Record()) && loaded.contains(QStringLiteral("line 2 ")) &&
                     loaded.contains(QStringLiteral("another copy")),
                 qPrintable(loaded));
        QCOMPARE(CareerCounters(player.Game), (RCareerCounters{4, 0, 0, 0, 0, 0, 0}));
        LoseAMission(player.Game);
        const QString added = record.AddMission(player.Game);
        QVERIFY2(added.contains(docs.Record()) && added.contains(QStringLiteral("another copy")),
                 qPrintable(added));
        QCOMPARE(CareerCounters(player.Game), (RCareerCounters{5, 0, 0, 0, 0, 0, 0}));
        const RLogFileWrite log =
            WriteLogFile(player.Game, record.Folder(), QDateTime::currentDateTime());
        QVERIFY2(log.Problem.contains(log.Path) &&
                     log.Problem.contains(QStringLiteral("another copy")),
                 qPrintable(log.Problem));

        QCOMPARE(NamesIn(docs.Path),
                 (QStringList{"record.lock", "record.txt", "record.txt.AbCdEf"}));
        QCOMPARE(ReadAll(docs.Record()), QByteArray("4\r\nfour\r\n"));
    }

    // Before the window first paints the counters are read as the record stands, and the
    // folder is left alone: no lock file, the damaged record in its place and the save cut
    // short still there, for the Load that follows the first paint.
    void ReadingTheCountersChangesNothing() {
        Documents docs;
        WriteAll(docs.Record(), "4\r\nfour\r\n");
        WriteAll(docs.File(QStringLiteral("record.txt.AbCdEf")), "cut short");
        Player player;
        RCareerRecord record(docs.Path);

        record.ReadCounters(player.Game);
        QCOMPARE(CareerCounters(player.Game), (RCareerCounters{4, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(NamesIn(docs.Path), (QStringList{"record.txt", "record.txt.AbCdEf"}));
        QCOMPARE(ReadAll(docs.Record()), QByteArray("4\r\nfour\r\n"));

        const QString loaded = record.Load(player.Game);
        QVERIFY2(loaded.contains(docs.Kept()), qPrintable(loaded));
        QCOMPARE(NamesIn(docs.Path), (QStringList{"record-damaged.txt", "record.txt"}));
        QCOMPARE(CareerCounters(player.Game), (RCareerCounters{4, 0, 0, 0, 0, 0, 0}));
    }

    // Where not even the lock file can be made, the player learns the system's reason.
    void AFullDiskIsNamed_data() {
        QTest::addColumn<QByteArray>("options");
        QTest::newRow("no room for the lock's content") << QByteArray("size=16k");
        QTest::newRow("no room for one more file") << QByteArray("size=1m,nr_inodes=4");
    }
    void AFullDiskIsNamed() {
        QFETCH(QByteArray, options);
        Documents docs;
        const QString messages = MessagesOnAFullFileSystem(docs.Path, options);
        if (messages.isNull())
            QSKIP("No file system can be mounted here.");
        const QStringList lines = messages.split(u'\n');
        QCOMPARE(lines.size(), 2);
        for (const QString& message : lines)
            QVERIFY2(message.contains(QStringLiteral("record.lock")) &&
                         message.contains(QStringLiteral("No space left on device")),
                     qPrintable(message));
        QVERIFY2(lines[0].startsWith(QStringLiteral("Cannot add this mission to ") +
                                     QDir::toNativeSeparators(docs.Record())),
                 qPrintable(lines[0]));
    }

    // What saves cut short by the end of the program left is removed at the next start;
    // nothing else is.
    void StartRemovesStaleSaves_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::newRow("the record's") << "record.txt.AbCdEf" << true;
        QTest::newRow("with digits") << "record.txt.a1B2c3" << true;
        QTest::newRow("a log file's") << "20261214_133012_1012.txt.QwErTy" << true;
        QTest::newRow("a log file's, rating above 9999")
            << "20261214_133012_15000.txt.abcdef" << true;
        QTest::newRow("five letters") << "record.txt.AbCdE" << false;
        QTest::newRow("seven letters") << "record.txt.AbCdEfG" << false;
        QTest::newRow("not a letter") << "record.txt.Ab-dEf" << false;
        QTest::newRow("a kept damaged record's") << "record-damaged.txt.AbCdEf" << false;
        QTest::newRow("another file's") << "notes.txt.AbCdEf" << false;
        QTest::newRow("a short date") << "2026121_133012_1012.txt.AbCdEf" << false;
        QTest::newRow("three digits of rating") << "20261214_133012_101.txt.AbCdEf" << false;
        QTest::newRow("a letter in the rating") << "20261214_133012_10x2.txt.AbCdEf" << false;
        QTest::newRow("more before the date") << "x20261214_133012_1012.txt.AbCdEf" << false;
        QTest::newRow("a log file") << "20261214_133012_1012.txt" << false;
        QTest::newRow("a kept damaged record") << "record-damaged.txt" << false;
    }
    void StartRemovesStaleSaves() {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        Documents docs;
        WriteAll(docs.Record(), FourMissions);
        WriteAll(docs.File(name), "cut short");
        Player player;
        QCOMPARE(RCareerRecord(docs.Path).Load(player.Game), QString());
        QCOMPARE(QFileInfo::exists(docs.File(name)), !removed);
        QCOMPARE(ReadAll(docs.Record()), FourMissions);
    }
};

QTEST_GUILESS_MAIN(SharedCareerTest)
#include "SharedCareerTest.moc"
