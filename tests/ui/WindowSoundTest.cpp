// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window asks of sound, and when: the server's start and end, the link at
// the first mission, the states, the cues, and the error box.
#include "GameFixture.h"
#include "RecordingSound.h"
#include "TForm1.h"
#include "TForm5.h"

#include <QApplication>
#include <QDialog>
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
            } else if (auto* rating = Form ? Form->findChild<TForm5*>() : nullptr;
                       rating && rating->isVisible()) {
                rating->close();
            }
        });
        BoxCloser.start(5);
        Form = std::make_unique<TForm1>(Random, Sound);
        Form->SlideStepMilliseconds = 0;
        Form->show();
        QTRY_VERIFY(Sound.ServerStarted > 0);
    }
    void NewMission() { Form->Button5->click(); }
};

} // namespace

class WindowSoundTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with the sound on, whatever the one before chose.
    void init() { QSettings(QStringLiteral("Quorvex"), QStringLiteral("Quorvex")).clear(); }

    // Muting silences the game's cues and tells the server it is muted, also in place of
    // the states that follow; unmuting sends the state the game last asked for.
    void MutingSilencesBothProcesses() {
        Window w;
        w.NewMission();
        QCOMPARE(w.Sound.Pokes, (QList<int>{-1, 1}));
        QVERIFY(w.Form->SoundButton->toolTip().contains(QStringLiteral("Alt+M")));
        w.Form->SoundButton->click();
        QVERIFY(w.Sound.CuesMuted);
        QCOMPARE(w.Sound.Pokes, (QList<int>{-1, 1, -2}));
        w.Form->SendSoundState(SoundStates::RedAlert);
        QCOMPARE(w.Sound.Pokes.last(), SoundStates::Muted);

        w.Form->SoundButton->click();
        QVERIFY(!w.Sound.CuesMuted);
        QCOMPARE(w.Sound.Pokes, (QList<int>{-1, 1, -2, -2, SoundStates::RedAlert}));
        QVERIFY(w.Boxes.isEmpty());
    }

    // The mute key and the speaker button work over the rating window, whose music is long:
    // the button shows through a hole in the layer and takes the click there.
    void MutingWorksOverTheRatingWindow_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("the key") << true;
        QTest::newRow("a click on the button") << false;
    }
    void MutingWorksOverTheRatingWindow() {
        QFETCH(bool, byKey);
        Window w;
        w.BoxCloser.stop();
        w.NewMission();
        QApplication::setActiveWindow(w.Form.get());
        QVERIFY(QTest::qWaitForWindowActive(w.Form.get()));
        bool mutedOverIt = false;
        bool layerStayed = false;
        QTimer::singleShot(0, w.Form.get(), [&] {
            TForm1& form = *w.Form;
            if (byKey) {
                QTest::keyClick(form.windowHandle(), Qt::Key_M, Qt::AltModifier);
            } else {
                const QPoint button =
                    form.SoundButton->mapTo(&form, form.SoundButton->rect().center());
                QCOMPARE(form.childAt(button), form.SoundButton);
                QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, button);
            }
            mutedOverIt = w.Sound.CuesMuted;
            auto* layer = form.findChild<TForm5*>();
            layerStayed = layer->isVisible();
            layer->close();
        });
        w.Form->ShowRatingWindow();
        QVERIFY(w.Sound.Played.contains(Cues::RatingMusic));
        QVERIFY(mutedOverIt);
        QVERIFY(layerStayed);
    }

    // The mute key works in the game's other windows too: a question over the main window
    // and the captain's log, which stay open.
    void TheMuteKeyWorksInEveryWindow_data() {
        QTest::addColumn<bool>("question");
        QTest::newRow("a question") << true;
        QTest::newRow("the captain's log") << false;
    }
    void TheMuteKeyWorksInEveryWindow() {
        QFETCH(bool, question);
        Window w;
        w.BoxCloser.stop();
        w.NewMission();
        bool mutedOverIt = false;
        bool stayedOpen = false;
        QTimer::singleShot(0, w.Form.get(), [&] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(window);
            QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_M,
                            Qt::AltModifier);
            mutedOverIt = w.Sound.CuesMuted;
            stayedOpen = window->isVisible();
            window->reject();
        });
        if (question)
            w.Form->AskYesNo(QStringLiteral("WILL YOU AUTHORIZE THE REPAIR ORDER (Y/N)?"));
        else
            w.Form->SpeedButton1Click();
        QVERIFY(mutedOverIt);
        QVERIFY(stayedOpen);
        QVERIFY(w.Form->SoundButton->isChecked());
    }

    // The choice outlives the window: the next game starts muted, and its first mission
    // links with silence, then tells the server it is muted.
    void TheChoiceIsRemembered() {
        {
            Window first;
            QApplication::setActiveWindow(first.Form.get());
            QVERIFY(QTest::qWaitForWindowActive(first.Form.get()));
            QTest::keyClick(first.Form.get(), Qt::Key_M, Qt::AltModifier);
            QTRY_VERIFY(first.Form->Muted);
            // No conversation is open before the first mission: there is nothing to tell.
            QCOMPARE(first.Sound.LinksOpened, 0);
            QCOMPARE(first.Sound.Pokes, QList<int>{});
            QVERIFY(first.Boxes.isEmpty());
            first.NewMission();
            QCOMPARE(first.Sound.LinksOpened, 1);
            QCOMPARE(first.Sound.Pokes, (QList<int>{-1, -2, -2}));
        }
        Window second;
        QVERIFY(second.Form->Muted);
        QVERIFY(second.Form->SoundButton->isChecked());
        QVERIFY(second.Sound.CuesMuted);
        second.NewMission();
        QCOMPARE(second.Sound.Pokes, (QList<int>{-1, -2, -2}));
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
        w.Form->Game->CrewReport(Crew::HelmOfficer, QStringLiteral("A REPORT"), {}, {}, false);
        w.Form->SpeedButton2->click();
        QCOMPARE(w.Sound.Played, (QList<int>{Cues::CrewCall, Cues::Acknowledge}));
    }

    // A server that cannot be had is reported once and tried once more; then play goes on
    // without it, sending nothing, the switch showing the sound off, the player's choice
    // of sound kept for the next game.
    void AFailedServerIsReportedOnceAndPlayGoesOn_data() {
        QTest::addColumn<bool>("serverStarts");
        QTest::addColumn<int>("linksOpened");
        QTest::newRow("the server does not start") << false << 0;
        QTest::newRow("the server does not answer") << true << 2;
    }
    void AFailedServerIsReportedOnceAndPlayGoesOn() {
        QFETCH(bool, serverStarts);
        QFETCH(int, linksOpened);
        Window w(serverStarts, false);
        w.NewMission();
        w.Form->Game->Debug();
        QCOMPARE(w.Boxes, QStringList{QStringLiteral("Sound Process Error")});
        QCOMPARE(w.Sound.ServerStarted, 2);
        QCOMPARE(w.Sound.LinksOpened, linksOpened);
        QCOMPARE(w.Sound.Pokes, QList<int>{});
        QVERIFY(w.Form->SoundButton->isChecked());
        QVERIFY(w.Sound.CuesMuted);
        QVERIFY(!QSettings(QStringLiteral("Quorvex"), QStringLiteral("Quorvex"))
                     .value(QStringLiteral("sound/muted"))
                     .toBool());
        w.Random.Add(QuietGalaxy().List());
        w.Random.Add(QuietEntry());
        w.NewMission();
        QCOMPARE(w.Form->Game->Step, Steps::WaitingForCommand);
        QVERIFY(w.Form->BitBtn1->isEnabled());
        QCOMPARE(w.Boxes.size(), 1);
    }

    // A server that dies during play is reported once and replaced once: the new one is
    // linked and told the state; when it dies too, play goes on without sound.
    void ADeadServerIsReplacedOnce() {
        Window w;
        w.NewMission();
        w.Sound.DyingPokes = 1;
        w.Form->SendSoundState(SoundStates::RedAlert);
        QCOMPARE(w.Boxes, QStringList{QStringLiteral("Sound Process Error")});
        QCOMPARE(w.Sound.ServerStarted, 2);
        QCOMPARE(w.Sound.LinksOpened, 2);
        QCOMPARE(w.Sound.Pokes, (QList<int>{-1, 1, 0, -1, 0}));
        QVERIFY(!w.Form->SoundButton->isChecked());

        w.Sound.DyingPokes = 1;
        w.Form->SendSoundState(SoundStates::ShipHum);
        w.Form->Game->Debug();
        w.Form->SendSoundState(SoundStates::RedAlert);
        QCOMPARE(w.Boxes.size(), 1);
        QCOMPARE(w.Sound.ServerStarted, 2);
        QCOMPARE(w.Sound.Pokes, (QList<int>{-1, 1, 0, -1, 0, 1}));
        QVERIFY(w.Form->SoundButton->isChecked());
        QVERIFY(w.Sound.CuesMuted);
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
