// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every mission plays a numbered galaxy: the title names it, the next mission plays a new
// one, and the player can name the galaxy to replay it. The same number is the same galaxy
// that the headless driver plays with that seed.
#include "GameFixture.h"
#include "RecordingSound.h"
#include "TForm1.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// The game window with its galaxies drawn from a seeded generator. It answers each galaxy
// question with the next of Answers, or cancels it when none is left, noting the text the
// question showed, and closes the warnings.
struct Window {
    RSeededRandom Random;
    RRecordingSound Sound;
    TForm1 Form{Random, Sound};
    QStringList Answers;
    QStringList Asked;    // the text each question showed when it opened
    QStringList Warnings; // the texts of the warnings the player was shown
    QTimer BoxCloser;

    explicit Window(std::uint64_t galaxy) : Random(galaxy) {
        QObject::connect(&BoxCloser, &QTimer::timeout, [this] {
            QWidget* const modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                Warnings.append(box->text());
                box->done(QMessageBox::Ok);
            } else if (auto* question = qobject_cast<QInputDialog*>(modal)) {
                Asked.append(question->textValue());
                if (Answers.isEmpty()) {
                    question->reject();
                } else {
                    question->setTextValue(Answers.takeFirst());
                    question->accept();
                }
            }
        });
        BoxCloser.start(5);
        Form.show();
        Form.activateWindow(); // shortcuts reach only the active window
    }

    // A click with no key held, whatever keys the last input event held.
    void NewMission() { QTest::mouseClick(Form.Button5, Qt::LeftButton); }

    std::uint64_t TitledGalaxy() const {
        const QString prefix = QStringLiteral("Quorvex 3 - Galaxy ");
        if (!Form.windowTitle().startsWith(prefix))
            return 0;
        return Form.windowTitle().mid(prefix.size()).toULongLong();
    }

    // The mission in progress is the galaxy that the driver sets up from the same seed.
    void VerifyPlaysGalaxy(std::uint64_t galaxy) const {
        QCOMPARE(TitledGalaxy(), galaxy);
        GameFixture driver(galaxy);
        driver.Game.NewMission();
        QCOMPARE(Form.Game->Galaxy, driver.Game.Galaxy);
        QCOMPARE(Form.Game->SectorMap, driver.Game.SectorMap);
        QCOMPARE(Form.Game->QuadrantRow, driver.Game.QuadrantRow);
        QCOMPARE(Form.Game->QuadrantCol, driver.Game.QuadrantCol);
    }
};

} // namespace

class GalaxiesTest : public QObject {
    Q_OBJECT

private slots:
    void TheFirstMissionPlaysTheStartingGalaxyAndEachLaterOneANewGalaxy() {
        Window w(4242);
        QCOMPARE(w.Form.windowTitle(), QStringLiteral("Quorvex 3"));
        w.NewMission();
        w.VerifyPlaysGalaxy(4242);
        w.NewMission();
        const std::uint64_t next = w.TitledGalaxy();
        QVERIFY(next >= 1 && next <= 999999);
        w.VerifyPlaysGalaxy(next);
    }

    // A number that is no galaxy is answered with a warning, and the question comes again
    // with the text as the player left it.
    void ThePlayerNamesTheGalaxy_data() {
        QTest::addColumn<bool>("byShortcut");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<std::uint64_t>("galaxy"); // 0: no mission starts
        QTest::addColumn<QStringList>("asked");
        const QString started = QStringLiteral("4242");
        QTest::newRow("Shift+click")
            << false << QStringList{"77"} << std::uint64_t(77) << QStringList{started};
        QTest::newRow("Ctrl+Shift+N")
            << true << QStringList{" 77 "} << std::uint64_t(77) << QStringList{started};
        QTest::newRow("a large number")
            << true << QStringList{"18446744073709551615"} << std::uint64_t(18446744073709551615ull)
            << QStringList{started};
        QTest::newRow("not a number, then one")
            << false << QStringList{"x7", "7"} << std::uint64_t(7) << QStringList{started, "x7"};
        QTest::newRow("negative, then cancelled")
            << true << QStringList{"-7"} << std::uint64_t(0) << QStringList{started, "-7"};
        QTest::newRow("empty, then cancelled")
            << true << QStringList{""} << std::uint64_t(0) << QStringList{started, ""};
        QTest::newRow("cancelled")
            << false << QStringList{} << std::uint64_t(0) << QStringList{started};
    }
    void ThePlayerNamesTheGalaxy() {
        QFETCH(bool, byShortcut);
        QFETCH(QStringList, answers);
        QFETCH(std::uint64_t, galaxy);
        QFETCH(QStringList, asked);
        Window w(4242);
        QVERIFY(QTest::qWaitForWindowActive(&w.Form));
        w.Answers = answers;
        if (byShortcut)
            QTest::keyClick(&w.Form, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::mouseClick(w.Form.Button5, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(w.Asked, asked);
        QCOMPARE(w.Warnings.size(), asked.size() - 1);
        if (galaxy == 0) {
            QVERIFY(w.Form.BetweenMissions());
            QCOMPARE(w.Form.windowTitle(), QStringLiteral("Quorvex 3"));
            return;
        }
        QVERIFY(!w.Form.BetweenMissions());
        w.VerifyPlaysGalaxy(galaxy);
    }

    // The question is for the time between missions: during one, the key does nothing.
    void TheGalaxyKeyWaitsForTheMissionsEnd() {
        Window w(4242);
        QVERIFY(QTest::qWaitForWindowActive(&w.Form));
        w.NewMission();
        QTest::keyClick(&w.Form, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(w.Asked.isEmpty());
        w.VerifyPlaysGalaxy(4242);
    }
};

QTEST_MAIN(GalaxiesTest)
#include "GalaxiesTest.moc"
