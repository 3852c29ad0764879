// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextFiles.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <csignal>

namespace {

// Files larger than a few bytes cannot be written while it lives, not even by root.
struct FileSizeLimit {
    // The limit holds for the whole process, so the values found here must be put back when the
    // object ends.
    rlimit Saved{};
    explicit FileSizeLimit(rlim_t bytes) {
        // By default this signal ends the process. Ignored, it lets a write past the limit fail
        // with EFBIG instead, an error the caller can report. It stays ignored after the object is
        // gone.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &Saved);
        rlimit limit = Saved;
        // Only the soft limit drops: a process without privileges can raise it again up to the
        // hard limit, but could not undo a lowered hard limit.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &Saved); }
};

} // namespace

class TextFilesTest : public QObject {
    Q_OBJECT

private slots:
    void Lines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("no line end") << "A" << QStringList{"A"};
        QTest::newRow("CR LF") << "A\r\nB\r\n" << QStringList{"A", "B"};
        QTest::newRow("LF") << "A\nB\n" << QStringList{"A", "B"};
        QTest::newRow("CR") << "A\rB\r" << QStringList{"A", "B"};
        QTest::newRow("mixed, last line open") << "A\rB\nC\r\nD" << QStringList{"A", "B", "C", "D"};
        // CR LF counts once, then LF and CR once each: three ends, with no fourth line after the
        // last.
        QTest::newRow("empty lines of each kind") << "\r\n\n\r" << QStringList{"", "", ""};
        QTest::newRow("LF CR is two line ends") << "A\n\rB" << QStringList{"A", "", "B"};
        QTest::newRow("CR CR LF is two line ends") << "A\r\r\nB" << QStringList{"A", "", "B"};
        QTest::newRow("other breaks are no line ends")
            << QStringLiteral("A\u2028B\u0085C\fD\vE\n")
            << QStringList{QStringLiteral("A\u2028B\u0085C\fD\vE")};
    }
    void Lines() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(TextLines(text), lines);
    }

    // The old file stays whole when the new one cannot be written to its end.
    void ACutShortWriteLeavesTheOldFile() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("record.txt"));
        // Written before the limit applies, as these 12 bytes are already more than the 8 allowed
        // below.
        WriteAll(path, "the old file");

        QString problem;
        {
            // The block ends the limit before the checks, whose output may itself go to a file.
            FileSizeLimit limit(8);
            problem = WriteTextFile(path, QByteArray(100, 'x'));
        }
        QVERIFY2(problem.contains(path), qPrintable(problem));
        QCOMPARE(ReadAll(path), QByteArray("the old file"));
        // No partly written file may stay beside the record under another name.
        QCOMPARE(NamesIn(folder.path()), QStringList{"record.txt"});
    }
};

QTEST_GUILESS_MAIN(TextFilesTest)
#include "TextFilesTest.moc"
