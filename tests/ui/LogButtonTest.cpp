// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"
#include "LogFileFormat.h"
#include "RecordingSound.h"
#include "TForm1.h"
#include "TForm2.h"
#include "TForm7.h"
#include "TestFiles.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QList<RLogData> SavedLog = {{2300, "YOUR ORDERS ARE AS FOLLOWS:\r\n"},
                                  {2301.4, "CONGRATULATIONS, CAPTAIN!\r\n"},
                                  {2302, "\r\n"}};
const QList<RLogData> EndedMission = {{3000, "LAST MISSION\r\n"}};

// The main window in a home folder of its own, with one saved log in its documents folder.
// A timer plays the player's part in the log books as they open: it notes each one and
// answers the total log book as told, the captain's log book with "Back".
struct LogButton {
    QTemporaryDir Home;
    RGrowingDraws Random{QuietGalaxy().List()};
    RRecordingSound Sound;
    std::unique_ptr<TForm1> Form;
    QString TotalLogBookAnswer; // "OK" on the only file, "Cancel" or "close box"
    QStringList Opened;         // the titles of the windows, in the order they opened
    QStringList Captions;       // the panels the captain's log book showed

    explicit LogButton(const QString& answer) : TotalLogBookAnswer(answer) {
        qputenv("HOME", Home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", Home.filePath(QStringLiteral(".config")).toUtf8());
        Random.Add(QuietEntry());
        Form = std::make_unique<TForm1>(Random, Sound);
        Form->SlideStepMilliseconds = 0;
        Form->show();
        if (!QTest::qWaitForWindowExposed(Form.get()))
            qFatal("the main window did not show");
        WriteAll(Form->Game->DocumentsFolder + QStringLiteral("20261214_133012_1012.txt"),
                 Bom + LogFileBody(SavedLog));
        QObject::connect(&Player, &QTimer::timeout, [this] { Answer(); });
        Player.start(10);
    }

    void Answer() {
        QWidget* window = QApplication::activeModalWidget();
        if (auto* total = qobject_cast<TForm7*>(window)) {
            Opened.append(total->windowTitle());
            if (TotalLogBookAnswer == u"OK") {
                total->ListBox1->setCurrentRow(0);
                total->Button1->click();
            } else if (TotalLogBookAnswer == u"Cancel") {
                total->Button2->click();
            } else {
                total->close();
            }
        } else if (auto* captains = qobject_cast<TForm2*>(window)) {
            Opened.append(captains->windowTitle());
            for (int row = 0; row < captains->Entries->rowCount(); ++row)
                Captions.append(captains->Entries->index(row).data().toString());
            captains->Button1->click();
        }
    }

private:
    QTimer Player;
};

QStringList CaptionsOf(const QList<RLogData>& log) {
    QStringList captions;
    for (const RLogData& entry : log)
        captions.append(QStringLiteral("STARDATE : %1").arg(entry.Stardate, 9, 'f', 4));
    return captions;
}

} // namespace

class LogButtonTest : public QObject {
    Q_OBJECT

private slots:
    // Between missions the saved logs come first, and the captain's log book follows when
    // the log holds anything; during a mission it opens at once on the mission's log.
    void OpensTheLogBooksInTurn_data() {
        QTest::addColumn<bool>("inMission");
        QTest::addColumn<QList<RLogData>>("logBefore");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QList<RLogData>>("logAfter");
        const QString total = QStringLiteral("Total log book");
        const QString captains = QStringLiteral("CAPTAIN LOG BOOK");
        QTest::newRow("before the first mission, a log loaded")
            << false << QList<RLogData>{} << "OK" << QStringList{total, captains} << SavedLog;
        QTest::newRow("before the first mission, cancelled")
            << false << QList<RLogData>{} << "Cancel" << QStringList{total} << QList<RLogData>{};
        QTest::newRow("before the first mission, closed")
            << false << QList<RLogData>{} << "close box" << QStringList{total} << QList<RLogData>{};
        QTest::newRow("between missions, a log loaded")
            << false << EndedMission << "OK" << QStringList{total, captains} << SavedLog;
        QTest::newRow("between missions, cancelled")
            << false << EndedMission << "Cancel" << QStringList{total} << QList<RLogData>{};
        QTest::newRow("between missions, closed: the last mission's log")
            << false << EndedMission << "close box" << QStringList{total, captains} << EndedMission;
        QTest::newRow("during a mission")
            << true << QList<RLogData>{} << "OK" << QStringList{captains} << QList<RLogData>{};
    }
    void OpensTheLogBooksInTurn() {
        QFETCH(bool, inMission);
        QFETCH(QList<RLogData>, logBefore);
        QFETCH(QString, answer);
        QFETCH(QStringList, opened);
        QFETCH(QList<RLogData>, logAfter);
        LogButton button(answer);
        RQuorvex& game = *button.Form->Game;
        if (inMission) {
            button.Form->Button5->click();
            QVERIFY(!game.Log.isEmpty());
            logAfter = game.Log;
        } else {
            game.Log = logBefore;
        }

        button.Form->SpeedButton1->click();
        QCOMPARE(button.Opened, opened);
        QCOMPARE(game.Log, logAfter);
        QCOMPARE(button.Captions, opened.contains(QStringLiteral("CAPTAIN LOG BOOK"))
                                      ? CaptionsOf(logAfter)
                                      : QStringList{});
    }
};

QTEST_MAIN(LogButtonTest)
#include "LogButtonTest.moc"
