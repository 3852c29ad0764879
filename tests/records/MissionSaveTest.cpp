// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MissionSave.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class MissionSaveTest : public QObject {
    Q_OBJECT

private slots:
    // The first copy of the game claims the save, in a folder it makes; a second copy
    // cannot while the first holds it, and can once the first is gone.
    void OneCopyClaimsTheSave() {
        QTemporaryDir home;
        const QString path = home.filePath(QStringLiteral("a/b/mission.sav"));
        auto first = std::make_unique<RMissionSave>(path);
        QVERIFY(first->Claim());
        QVERIFY(!RMissionSave(path).Claim());
        first.reset();
        QVERIFY(RMissionSave(path).Claim());
    }

    void WritesReadsAndRemoves() {
        QTemporaryDir home;
        RMissionSave save(home.filePath(QStringLiteral("mission.sav")));
        QVERIFY(save.Read().Missing);
        const QByteArray bytes("QVMS\0\1", 6);
        QCOMPARE(save.Write(bytes), QString());
        const RMissionSaveRead read = save.Read();
        QCOMPARE(read.Bytes, bytes);
        QCOMPARE(read.Problem, QString());
        QCOMPARE(save.Remove(), QString());
        QVERIFY(save.Read().Missing);
        QCOMPARE(save.Remove(), QString());
    }

    void ReadsNothingButARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem");
        for (const QString& kind : HostileFileKinds())
            QTest::newRow(qPrintable(kind))
                << kind
                << (kind == u"huge file" ? QStringLiteral("it is too large")
                                         : QStringLiteral("it is not a regular file"));
    }

    void ReadsNothingButARegularFile() {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QTemporaryDir home;
        const QString path = home.filePath(QStringLiteral("mission.sav"));
        PlaceHostileFile(kind, path);
        const RMissionSaveRead read = RMissionSave(path).Read();
        QCOMPARE(read.Problem, problem);
        QVERIFY(read.Bytes.size() <= 64 * 1024 * 1024);
    }

    // A save that cannot be resumed is kept under a name of its own, never replaced, and
    // the message names it.
    void SetsADamagedSaveAside() {
        QTemporaryDir home;
        const QString path = home.filePath(QStringLiteral("mission.sav"));
        RMissionSave save(path);
        for (const QString aside : {"mission-damaged.sav", "mission-damaged-2.sav"}) {
            WriteAll(path, aside.toUtf8());
            const QString message = save.SetAside(QStringLiteral("it is damaged"));
            QCOMPARE(message, QStringLiteral("The saved mission %1 cannot be resumed: it is "
                                             "damaged. It is kept as %2.")
                                  .arg(path, home.filePath(aside)));
            QCOMPARE(ReadAll(home.filePath(aside)), aside.toUtf8());
        }
        QVERIFY(save.Read().Missing);
    }

    // Claiming the save removes what saves cut short left beside it, and nothing else.
    void ClaimRemovesCutOffSaves() {
        QTemporaryDir home;
        const QStringList kept = {"mission.sav", "mission.sav.x", "mission.sav.abcdefg",
                                  "other.sav.abc123", "record.txt"};
        for (const QString& name : kept + QStringList{"mission.sav.abc123", "mission.sav.ZZ9zz9"})
            WriteAll(home.filePath(name), "x");
        QVERIFY(RMissionSave(home.filePath(QStringLiteral("mission.sav"))).Claim());
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(NamesIn(home.path()), expected);
    }
};

QTEST_GUILESS_MAIN(MissionSaveTest)
#include "MissionSaveTest.moc"
