// What the main window asks of sound, and when: the server's start and end, the link at
// the first mission, the states, the cues, and the error box.
#include "GameFixture.h"
#include "RecordingSound.h"
#include "TForm1.h"
#include "TForm5.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {

// The main window of the quiet galaxy with a stand-in for its sound, shown and painted.
struct Window {
    RGrowingDraws Random{QuietGalaxy().List()};
    RRecordingSound Sound;
    std::unique_ptr<TForm1> Form;
    QStringList Boxes; // the texts of the message boxes the player was shown
    QTimer BoxCloser;

    explicit Window(bool serverStarts = true, bool serverAnswers = true) {
        Sound.ServerStarts = serverStarts;
        Sound.Answers = serverAnswers;
        Random.Add(QuietEntry());
        QObject::connect(&BoxCloser, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Boxes.append(box->text());
                box->done(QMessageBox::Ok);
            } else if (auto* rating = qobject_cast<TForm5*>(QApplication::activeModalWidget())) {
                rating->close();
            }
        });
        BoxCloser.start(5);
        Form = std::make_unique<TForm1>(Random, Sound);
        Form->SlideStepMilliseconds = 0;
        Form->show();
        QTRY_COMPARE(Sound.ServerStarted, 1);
    }
    void NewMission() { Form->Button5->click(); }
};

} // namespace

class WindowSoundTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with the sound on, whatever the one before chose.
    void init() { QSettings(QStringLiteral("Quorvex"), QStringLiteral("Quorvex")).clear(); }

    // Muting silences the game's cues and sends the server silence, also for the states
    // that follow; unmuting sends the state the game last asked for.
    void MutingSilencesBothProcesses() {
        Window w;
        w.NewMission();
        QCOMPARE(w.Sound.Pokes, (QList<int>{-1, 1}));
        QVERIFY(w.Form->SoundButton->toolTip().contains(QStringLiteral("Alt+M")));
        w.Form->SoundButton->click();
        QVERIFY(w.Sound.CuesMuted);
        QCOMPARE(w.Sound.Pokes, (QList<int>{-1, 1, -1}));
        w.Form->SendSoundState(SoundStates::RedAlert);
        QCOMPARE(w.Sound.Pokes.last(), SoundStates::Silence);

        w.Form->SoundButton->click();
        QVERIFY(!w.Sound.CuesMuted);
        QCOMPARE(w.Sound.Pokes, (QList<int>{-1, 1, -1, -1, SoundStates::RedAlert}));
        QVERIFY(w.Boxes.isEmpty());
    }

    // The choice outlives the window: the next game starts muted, and its first mission
    // links with silence and keeps it.
    void TheChoiceIsRemembered() {
        {
            Window first;
            QApplication::setActiveWindow(first.Form.get());
            QVERIFY(QTest::qWaitForWindowActive(first.Form.get()));
            QTest::keyClick(first.Form.get(), Qt::Key_M, Qt::AltModifier);
            QTRY_VERIFY(first.Form->Muted);
        }
        Window second;
        QVERIFY(second.Form->Muted);
        QVERIFY(second.Form->SoundButton->isChecked());
        QVERIFY(second.Sound.CuesMuted);
        second.NewMission();
        QCOMPARE(second.Sound.Pokes, (QList<int>{-1, -1}));
    }

    void TheFirstMissionLinksAndEveryScanSends() {
        Window w;
        QCOMPARE(w.Sound.LinksOpened, 0);
        w.NewMission();
        // Linked with silence, then the condition of the first scan: no enemy, not red.
        QCOMPARE(w.Sound.LinksOpened, 1);
        QCOMPARE(w.Sound.Pokes, (QList<int>{-1, 1}));
        QVERIFY(w.Form->SoundLinked);

        w.Form->Game->Debug();
        QCOMPARE(w.Sound.Pokes.last(), -1);
        w.Random.Add(QuietGalaxy().List());
        w.Random.Add(QuietEntry());
        w.NewMission();
        QCOMPARE(w.Sound.LinksOpened, 1);
        QCOMPARE(w.Sound.Pokes, (QList<int>{-1, 1, -1, 1}));
        QVERIFY(w.Boxes.isEmpty());
    }

    void TheWindowPlaysTheGamesCues() {
        Window w;
        w.NewMission();
        w.Form->Game->CrewReport(3, QStringLiteral("A REPORT"), {}, {}, false);
        w.Form->SpeedButton2->click();
        QCOMPARE(w.Sound.Played, (QList<int>{Cues::CrewCall, Cues::Acknowledge}));
    }

    // Without a server every send fails with the error box, and play goes on.
    void AFailedSendIsReportedAndPlayGoesOn_data() {
        QTest::addColumn<bool>("serverStarts");
        QTest::addColumn<QStringList>("boxes");
        const QString error = QStringLiteral("Sound Process Error");
        QTest::newRow("the server did not start") << false << QStringList{error, error, error};
        QTest::newRow("the server does not answer") << true << QStringList{error, error};
    }
    void AFailedSendIsReportedAndPlayGoesOn() {
        QFETCH(bool, serverStarts);
        QFETCH(QStringList, boxes);
        Window w(serverStarts, false);
        w.NewMission();
        QCOMPARE(w.Boxes, boxes); // the start (when it failed), the link, the first scan
        QCOMPARE(w.Form->Game->Step, 0);
        QVERIFY(w.Form->BitBtn1->isEnabled());
    }

    void ClosingEndsTheServer_data() {
        QTest::addColumn<bool>("missionPlayed");
        QTest::newRow("never linked: terminated") << false;
        QTest::newRow("linked: the conversation closes") << true;
    }
    void ClosingEndsTheServer() {
        QFETCH(bool, missionPlayed);
        Window w;
        if (missionPlayed)
            w.NewMission();
        w.Form->close();
        QCOMPARE(w.Sound.LinkClosed, missionPlayed);
        QCOMPARE(w.Sound.Terminated,
                 missionPlayed ? QList<qint64>{} : QList<qint64>{RRecordingSound::ServerPid});
    }
};

QTEST_MAIN(WindowSoundTest)
#include "WindowSoundTest.moc"
