// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays a whole mission in the game's window with the keyboard alone, the keys coming from
// the X server as a player's do: the galaxy of seed 167, won with fourteen commands, each
// typed into the panel its key opens. The panels slide without waits between their steps,
// and each key waits only until the window has acted on the one before.
#include "Application.h"
#include "DesktopSound.h"
#include "SectorView.h"
#include "TForm1.h"
#include "TForm5.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// One command: the key that opens its panel and what is typed into the panel's boxes,
// Tab between two boxes.
struct Command {
    const char* Key;
    QStringList Boxes;
};

const Command WinningCommands[] = {
    {"alt+n", {"4.00", "0.88"}}, {"alt+s", {"1200"}},         {"alt+t", {"1.500"}},
    {"alt+n", {"4.09", "1.38"}}, {"alt+t", {"6.667"}},        {"alt+p", {"353"}},
    {"alt+n", {"3.00", "1.75"}}, {"alt+t", {"2.000"}},        {"alt+n", {"6.26", "4.38"}},
    {"alt+t", {"3.000"}},        {"alt+n", {"7.44", "2.00"}}, {"alt+t", {"5.000"}},
    {"alt+t", {"4.500"}},        {"alt+t", {"4.167"}},
};

void Xdotool(const QStringList& arguments) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

QString FocusedText() {
    const auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return box ? box->text() : QString();
}

// The command panel that holds the box with the keys.
const QWidget* FocusedPanel(const TForm1& form) {
    for (const TForm1::RCommandPanel& panel : form.CommandPanels())
        if (panel.Panel->isAncestorOf(QApplication::focusWidget()))
            return panel.Panel;
    return nullptr;
}

} // namespace

class KeyboardMissionEndToEndTest : public QObject {
    Q_OBJECT

    QTemporaryDir Home;

private slots:
    // A home of its own, so that its win is the only log there.
    void initTestCase() {
        QVERIFY(QDir(Home.path()).mkpath(QStringLiteral("Documents")));
        qputenv("HOME", Home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", Home.filePath(".config").toUtf8());
    }

    void AWholeMissionWithTheKeyboardAlone() {
        SetUpApplication(*qApp);
        RSeededRandom random(167);
        RDesktopSound sound(QStringLiteral(QUORVEX_GAME));
        TForm1 form(random, sound);
        form.SlideStepMilliseconds = 0;
        ShowMainWindow(form);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QString window = QString::number(form.winId());
        Xdotool({"windowfocus", "--sync", window});
        QTRY_VERIFY(form.isActiveWindow());

        // The rating layer a win lays over the window takes the keys, and Esc closes it, as a
        // player does.
        bool ratingShown = false;
        QTimer ratingCloser;
        connect(&ratingCloser, &QTimer::timeout, this, [&] {
            const auto* rating = form.findChild<TForm5*>();
            if (!rating || !rating->isVisible())
                return;
            ratingCloser.stop();
            ratingShown = true;
            QVERIFY(rating->hasFocus());
            Xdotool({"key", "Escape"});
        });
        ratingCloser.start(50);

        Xdotool({"key", "ctrl+n"});
        QTRY_VERIFY(form.Game->Stardate > 0);
        for (const Command& command : WinningCommands) {
            // The panel takes the keys in its first box, its text selected, as it starts to
            // slide open: the player types at once, and presses Return once it is open.
            Xdotool({"key", command.Key});
            Xdotool({"type", command.Boxes.join(u'\t')});
            QTRY_VERIFY(!form.Sliding() && FocusedText() == command.Boxes.last());
            const QWidget* panel = FocusedPanel(form);
            QVERIFY(panel);
            // The turn, animations and all, has played once the panel has slid shut.
            Xdotool({"key", "Return"});
            QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible() && !form.Sliding(), 15000);
        }

        // The win is saved as a log named after its rating, 1400.
        QVERIFY(ratingShown);
        const QDir records(Home.filePath("Documents/Quorvex"));
        QCOMPARE(records.entryList({"*_1400.txt"}).size(), 1);
    }

    // The keys and clicks a player meets first, from the X server at a player's pace: an
    // order typed while its panel slides open, a click on the sector view that fills the
    // navigation panel, the mute key over the captain's log, the "new" key that offers to
    // abandon the mission, whose save then goes, and F1 at every press.
    void TheNewKeysAndClicksInTheRealWindow() {
        SetUpApplication(*qApp);
        RSeededRandom random(167);
        RDesktopSound sound(QStringLiteral(QUORVEX_GAME));
        TForm1 form(random, sound);
        const QString save = Home.filePath(QStringLiteral("mission.sav"));
        form.KeepMissionIn(save);
        ShowMainWindow(form);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QString window = QString::number(form.winId());
        Xdotool({"windowfocus", "--sync", window});
        QTRY_VERIFY(form.isActiveWindow());
        const bool mutedBefore = form.Muted;

        Xdotool({"key", "--delay", "30", "ctrl+n"});
        QTRY_COMPARE(form.Game->Step, Steps::WaitingForCommand);
        QVERIFY(QFile::exists(save));
        const int played = form.Game->MissionsPlayed;

        // A fast typist's order, typed in full while its panel still slides open.
        Xdotool({"key", "--delay", "20", "alt+s"});
        Xdotool({"type", "--delay", "20", "1200"});
        Xdotool({"key", "--delay", "20", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(form.Game->Shields == 1200 && !form.Sliding(), 10000);
        QVERIFY(!form.Panel4->isVisible());

        // The sector left of the ship, or right of it at the left edge: a move there.
        const int col = form.Game->SectorCol == 1 ? 2 : form.Game->SectorCol - 1;
        const std::optional<RSectorOrder> order = form.Game->SectorOrder(form.Game->SectorRow, col);
        QVERIFY(order);
        const RSectorView& view = *form.PaintBox1;
        const QPoint sector =
            view.mapTo(&form, QPoint(view.width() * (2 * col - 1) / 16,
                                     view.height() * (2 * form.Game->SectorRow - 1) / 16));
        Xdotool({"mousemove", "--window", window, QString::number(sector.x()),
                 QString::number(sector.y())});
        Xdotool({"click", "1"});
        QTRY_VERIFY(form.Panel1->isVisible() && !form.Sliding());
        QCOMPARE(form.LabeledEdit1->text(), order->Course);
        QCOMPARE(form.LabeledEdit2->text(), order->Warp);
        Xdotool({"key", "--delay", "30", "Escape"});
        QTRY_VERIFY(!form.Panel1->isVisible() && !form.Sliding());

        // Over the captain's log, a window of its own whose loop runs until it closes: the
        // keys come from a process of their own meanwhile.
        bool mutedOverTheLog = false;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&] {
            if (QApplication::activeModalWidget() && form.Muted != mutedBefore)
                mutedOverTheLog = true;
        });
        watcher.start(5);
        QVERIFY(QProcess::startDetached(QStringLiteral("xdotool"),
                                        {"key", "--delay", "30", "alt+l", "sleep", "1", "key",
                                         "--delay", "30", "alt+m", "sleep", "1", "key", "--delay",
                                         "30", "Escape"}));
        QTRY_VERIFY_WITH_TIMEOUT(mutedOverTheLog && !QApplication::activeModalWidget(), 10000);
        // Without a window manager nothing gives the main window the keys back.
        Xdotool({"windowfocus", "--sync", window});
        QTRY_VERIFY(form.isActiveWindow());
        form.SoundButton->setChecked(mutedBefore);

        // The question, answered with Return: its default, yes.
        QVERIFY(QProcess::startDetached(
            QStringLiteral("xdotool"),
            {"key", "--delay", "30", "ctrl+n", "sleep", "1", "key", "--delay", "30", "Return"}));
        QTRY_VERIFY_WITH_TIMEOUT(form.BetweenMissions(), 10000);
        QVERIFY(!QFile::exists(save));
        QCOMPARE(form.Game->MissionsPlayed, played);

        // F1 turns a page of the instructions at every press.
        Xdotool({"windowfocus", "--sync", window});
        Xdotool({"key", "--delay", "40", "F1", "F1"});
        QTRY_COMPARE(form.InstructionPage, 2);
    }
};

QTEST_MAIN(KeyboardMissionEndToEndTest)
#include "KeyboardMissionEndToEndTest.moc"
