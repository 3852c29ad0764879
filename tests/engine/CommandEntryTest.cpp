// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command panels as the game fills them and runs their "Enter".
#include "GameFixture.h"

#include <QTest>

// Fills the command panels from a game and runs their "Enter" calls directly, with no window
// behind them. The game writes to the fixture's log and host, so the tests read the panels closed
// and the lines logged from there. The openers hand over values and use up an accepted course,
// while an "Enter" returns whether it ran. Each table row builds its own fixture, so no state
// passes from one row to the next.
class CommandEntryTest : public QObject {
    Q_OBJECT

private slots:
    void PanelsFillFromTheGame() {
        QuietMission f;
        RQuorvex& game = f.Game;
        // The fraction shows two treatments of the same value: the sum keeps it, 2000 + 250.9 =
        // 2250.9, while the units are cut to 250, not rounded to 251.
        game.Shields = 250.9;
        game.Energy = 2000;
        const RShieldPanel shields = game.ShieldPanel();
        QCOMPARE(shields.EnergyAvailable, QStringLiteral("ENERGY AVAILABLE = 2250.9"));
        QCOMPARE(shields.Units, QStringLiteral("250"));

        // Phasers count the main energy alone, so the 250.9 units in the shields are left out
        // here.
        QCOMPARE(game.PhaserPanel(),
                 QStringLiteral("PHASES LOCKED ON TARGET;\nENERGY AVAILABLE = 2000.0"));
        // A value below 0 means damaged, which puts the accuracy warning in front of the other
        // lines.
        game.DeviceDamage[Devices::Computer] = -1;
        QCOMPARE(game.PhaserPanel(), QStringLiteral("COMPUTER FAILURE HAMPERS ACCURACY\n"
                                                    "PHASES LOCKED ON TARGET;\n"
                                                    "ENERGY AVAILABLE = 2000.0"));

        // An accepted course goes to the next panel that opens, and only there.
        game.AcceptedCourse = QStringLiteral("6.000");
        game.AcceptedWarp = QStringLiteral(" 2.000");
        const RNavigationPanel navigation = game.OpenNavigationPanel();
        QCOMPARE(navigation.Course, QStringLiteral("6.000"));
        QCOMPARE(navigation.Warp, QStringLiteral(" 2.000"));
        QCOMPARE(game.OpenNavigationPanel().Course, QString());
        game.AcceptedCourse = QStringLiteral("3.000");
        game.AcceptedWarp = QStringLiteral(" 0.125");
        QCOMPARE(game.OpenTorpedoPanel(), QStringLiteral("3.000"));
        // The torpedo panel has no use for a warp factor but clears it too, or the next navigation
        // panel would pair it with a course it was not accepted with.
        QVERIFY(game.AcceptedWarp.isEmpty());
    }

    // An accepted "Enter" closes its panel before its command reports anything, and
    // finishes the turn.
    void EnterClosesThePanelThenRuns() {
        QuietMission f;
        const qsizetype first = f.Lines.size();
        // The check runs inside the callback because afterwards the order of closing and logging
        // could no longer be told. The callback must append the line itself, as the checks below
        // read it from the fixture.
        f.Host.OnLine = [&](const QString& line) {
            QCOMPARE(f.Host.ClosedPanels, QList<RCommandButton>{RCommandButton::She});
            f.Lines.append(line);
        };
        QVERIFY(f.Game.ShieldEnter(QStringLiteral("500")));
        QCOMPARE(f.LinesFrom(first).first(), QStringLiteral("[SHE]"));
        QCOMPARE(f.Game.Shields, 500.0);
        QCOMPARE(f.Game.Step, Steps::WaitingForCommand);
    }

    // An "Enter" runs nothing unless the game waits for a command whose button is enabled.
    void EnterRunsOnlyWhatTheWindowAllows_data() {
        QTest::addColumn<QString>("when");
        QTest::newRow("before the first mission") << "before";
        QTest::newRow("between missions") << "ended";
        QTest::newRow("in the middle of a turn") << "turn";
        QTest::newRow("its button disabled") << "disabled";
    }
    void EnterRunsOnlyWhatTheWindowAllows() {
        QFETCH(QString, when);
        GameFixture f(QuietGalaxy().List());
        f.AddDraws(QuietEntry());
        RQuorvex& game = f.Game;
        if (when != u"before")
            game.NewMission();
        if (when == u"ended")
            game.Debug();
        if (when == u"turn")
            game.Step = Steps::AfterCommand;
        if (when == u"disabled") {
            // No torpedoes and two broken controls take away three buttons. Navigation keeps its
            // button, so its "Enter" is left out of the refusals for this row.
            game.Torpedoes = 0;
            game.DeviceDamage[Devices::PhaserControl] = game.DeviceDamage[Devices::ShieldControl] =
                -1;
            game.Step = Steps::UpdateButtons; // the end of a turn sets the buttons
            game.RunMissionFlow();
        }
        // Taken after the row's own setup, so that whatever that setup logged or changed does not
        // count against the refusals.
        const int step = game.Step;
        const QList<RLogData> log = game.Log;
        const qsizetype lines = f.Lines.size();
        // A yes stands ready, so a command that wrongly got as far as a question would go ahead
        // and show up in the checks below.
        f.Host.Answers = {true};

        QVERIFY(!game.ShieldEnter(QStringLiteral("500")));
        QVERIFY(!game.TorpedoEnter(QStringLiteral("1")));
        QVERIFY(!game.PhaserEnter(QStringLiteral("100")));
        if (when != u"disabled")
            QVERIFY(!game.NavigationEnter(QStringLiteral("1"), QStringLiteral("1")));

        QCOMPARE(game.Step, step);
        QCOMPARE(game.Log, log);
        QCOMPARE(f.Lines.size(), lines);
        QCOMPARE(game.Shields, 0.0);
        // Before the first mission there are none yet, and the disabled row set them to 0. The
        // other rows must still hold the full 10, since a refused "Enter" fires nothing.
        QCOMPARE(game.Torpedoes, when == u"before" || when == u"disabled" ? 0 : 10);
        QVERIFY(f.Host.ClosedPanels.isEmpty());
    }
};

QTEST_APPLESS_MAIN(CommandEntryTest)
#include "CommandEntryTest.moc"
