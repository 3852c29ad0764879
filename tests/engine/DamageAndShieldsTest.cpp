// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <QTest>

namespace {

// The quiet mission, docked at a starbase next to the ship.
struct DockedMission : QuietMission {
    // Writes the base onto the map and sets the flag directly, so a test starts docked without
    // flying there.
    DockedMission() {
        Game.InsertAtSector(5, 5, QStringLiteral(">!<"));
        Game.Docked = 1;
    }
};

} // namespace

// Checks the damage report, the repair offer made at a starbase, and the moving of energy into the
// shields. Some tests call one command and look at its result, others set the step and let the
// mission flow reach the same code, which also shows whether the mission goes on. The host's
// queued answers decide each repair offer, and with none queued the offer is declined. Device
// values share one scale throughout: below 0 is damaged, 0 and above works.
class DamageAndShieldsTest : public QObject {
    Q_OBJECT

private slots:
    void DamageReportListsEveryDevice() {
        QuietMission f;
        RQuorvex& game = f.Game;
        game.DeviceDamage[Devices::LongRangeSensors] = -1.25;
        game.DeviceDamage[Devices::Computer] = 0.5;
        const qsizetype first = f.Lines.size();
        game.DamageReport();

        // Only the value below 0 is marked. The computer's 0.5 is printed as it is, without the
        // word DAMAGED.
        const QStringList lines = {
            "DEVICE         STATE OF REPAIR", "WARP ENGINES   0.000", "S.R. SENSORS   0.000",
            "L.R. SENSORS  -1.250 DAMAGED",   "PHASER CNTRL   0.000", "PHOTON TUBES   0.000",
            "DAMAGE CNTRL   0.000",           "SHIELD CNTRL   0.000", "COMPUTER       0.500"};
        QCOMPARE(f.LinesFrom(first), lines);
        // The screen must show the same rows as the log. The trimming drops the padding that fills
        // a screen row.
        for (int row = 0; row < lines.size(); ++row)
            QCOMPARE(f.Host.Damage.RowText(row).trimmed(), lines[row]);
        // Row 0 is the heading, so device n of the list stands in row n: row 3 is the damaged
        // long-range sensors, row 4 the intact phaser control.
        QCOMPARE(f.Host.Damage.At(3, 0).Colour, Colours::Red);
        QCOMPARE(f.Host.Damage.At(4, 0).Colour, Colours::White);
        QCOMPARE(game.Step, Steps::UpdateButtons);
        // Nothing is offered away from a starbase, and nothing reaches the message screen.
        QVERIFY(f.Host.Questions.isEmpty());
    }

    void RepairEstimates_data() {
        QTest::addColumn<int>("damaged");
        QTest::addColumn<double>("extra");
        QTest::addColumn<QString>("estimate");
        QTest::addColumn<double>("cost");
        // The estimate is 0.1 for each damaged device plus the extra, and the repair costs 0.1
        // more than it says: 3 x 0.1 + 0.2 = 0.5, cost 0.6.
        QTest::newRow("three devices") << 3 << 0.2 << "0.5" << 0.6;
        // 8 x 0.1 + 0.3 = 1.1 is brought down to 0.9, so a repair costs at most 1.0 stardates.
        QTest::newRow("eight devices, capped") << 8 << 0.3 << "0.9" << 1.0;
        // 5 x 0.1 + 0.5 comes to 1 itself, which shows that the cap starts at 1 and not just above
        // it.
        QTest::newRow("exactly 1, capped") << 5 << 0.5 << "0.9" << 1.0;
        QTest::newRow("one device") << 1 << 0.0 << "0.1" << 0.2;
    }
    void RepairEstimates() {
        QFETCH(int, damaged);
        QFETCH(double, extra);
        QFETCH(QString, estimate);
        QFETCH(double, cost);
        DockedMission f;
        RQuorvex& game = f.Game;
        // Devices are damaged from the first slot on. Eight is the whole list, so the loop must
        // not be given more.
        for (int i = 0; i < damaged; ++i)
            game.DeviceDamage[i] = -2;
        game.RepairTimeExtra = extra;
        f.Host.Answers = {true};
        const qsizetype first = f.Lines.size();
        // 0 tells the caller that repairs were made; with nothing damaged the same call returns 1.
        QCOMPARE(game.OfferRepairs(), 0);

        const QString estimateLine = "ESTIMATED TIME TO REPAIR: " + estimate + " STARDATES";
        QCOMPARE(f.Host.Questions,
                 QStringList{"TECHNICIANS STANDING BY TO EFFECT REPAIRS TO YOUR SHIP;\n" +
                             estimateLine + "\nWILL YOU AUTHORIZE THE REPAIR ORDER ?"});
        const QStringList lines = f.LinesFrom(first);
        // The log opens with a blank line and leaves out the closing question, which goes to the
        // host alone.
        QCOMPARE(lines.mid(0, 4),
                 (QStringList{"", "TECHNICIANS STANDING BY TO EFFECT REPAIRS TO YOUR SHIP;",
                              estimateLine, "BEGIN TO REPAIR"}));
        // Were the line missing, indexOf would give -1 and this would compare the blank first
        // line, so the check would still fail.
        QCOMPARE(lines[lines.indexOf("REPAIR COMPLETED") + 1], QString(33, u'-'));
        QCOMPARE(game.Stardate, 3000 + cost);
        // Covers the devices that were intact as well: a repair leaves every one at exactly 0.
        for (double damage : game.DeviceDamage)
            QCOMPARE(damage, 0.0);
    }

    void RepairOfferedWhileDockedAndDamaged() {
        DockedMission f;
        RQuorvex& game = f.Game;
        // Nothing damaged: no offer at all.
        QCOMPARE(game.OfferRepairs(), 1);
        QVERIFY(f.Host.Questions.isEmpty());

        // Declined: the damage stays and the offer comes back at the next report.
        game.DeviceDamage[Devices::PhotonTubes] = -1;
        // Starting from the rescan makes the flow itself come to the offer, as it would in play.
        game.Step = Steps::Rescan;
        const qsizetype first = f.Lines.size();
        game.RunMissionFlow();
        QCOMPARE(f.Host.Questions.size(), 1);
        QVERIFY(f.LinesFrom(first).contains("NO AUTHORIZATION FOR THE REPAIR ORDER"));
        QCOMPARE(game.DeviceDamage[Devices::PhotonTubes], -1.0);
        // Declining costs no time.
        QCOMPARE(game.Stardate, 3000.0);

        // Accepted: the report is drawn again with every device mended.
        f.Host.Answers = {true};
        game.Step = Steps::Rescan;
        game.RunMissionFlow();
        // One question from each run: the report drawn after the repair finds nothing damaged and
        // does not ask again.
        QCOMPARE(f.Host.Questions.size(), 2);
        QCOMPARE(game.DeviceDamage[Devices::PhotonTubes], 0.0);
        QCOMPARE(f.Host.Damage.RowText(5).trimmed(), QStringLiteral("PHOTON TUBES   0.000"));
        QCOMPARE(game.Step, Steps::WaitingForCommand);
    }

    void DamageControlOutStillAllowsRepairs() {
        DockedMission f;
        RQuorvex& game = f.Game;
        // Kept from before the damage, to compare with what remains on the screen once the report
        // fails.
        const QStringList before = f.ScreenRows(f.Host.Damage);
        game.DeviceDamage[Devices::DamageControl] = -1;
        game.DeviceDamage[Devices::LongRangeSensors] = -3;

        // Declined: only the log says the report is unavailable, under the hatch the old report
        // stays.
        qsizetype first = f.Lines.size();
        game.DamageReport();
        QCOMPARE(f.LinesFrom(first).first(), QStringLiteral("DAMAGE CONTROL REPORT NOT AVAILABLE"));
        QVERIFY(!f.LinesFrom(first).contains("DEVICE         STATE OF REPAIR"));
        QVERIFY(!f.Host.Damage.Active);
        QCOMPARE(f.ScreenRows(f.Host.Damage), before);

        // Accepted: the long-range scan runs again at once, and the full report returns.
        f.Host.Answers = {true};
        // Switched off by hand, so that finding it active at the end shows the repair's scan
        // turned it on.
        f.Host.LongRange.Deactivate();
        first = f.Lines.size();
        game.DamageReport();
        const QStringList lines = f.LinesFrom(first);
        QVERIFY(lines.indexOf("LONG RANGE SENSOR SCAN FOR QUADRANT 4,4") <
                lines.indexOf("REPAIR COMPLETED"));
        QVERIFY(lines.contains("DAMAGE CNTRL   0.000"));
        QVERIFY(f.Host.Damage.Active);
        QVERIFY(f.Host.LongRange.Active);
    }

    void RepairPastTheDeadlineEndsTheMission_data() {
        QTest::addColumn<double>("stardate");
        QTest::addColumn<int>("step");
        // One device with 0.3 extra is estimated at 0.4 and costs 0.5. From 3029.5 that ends at
        // 3030.0, which is still in time; from 3029.6 it ends at 3030.1 and the flow returns -3.
        QTest::newRow("ends on the deadline") << 3029.5 << 0;
        QTest::newRow("ends past it") << 3029.6 << -3;
    }
    void RepairPastTheDeadlineEndsTheMission() {
        QFETCH(double, stardate);
        QFETCH(int, step);
        DockedMission f;
        RQuorvex& game = f.Game;
        game.Stardate = stardate;
        game.DeviceDamage[Devices::WarpEngines] = -1;
        game.RepairTimeExtra = 0.3;
        f.Host.Answers = {true};
        game.Step = Steps::Rescan;
        QCOMPARE(game.RunMissionFlow(), step);
        QCOMPARE(game.Stardate, stardate + 0.4 + 0.1);
        // The buttons for the time between missions appear only when the flow's result is
        // negative, that is when the mission has ended.
        QCOMPARE(f.Host.BetweenMissionButtonsShown, step < 0);
    }

    void ShieldCommandRefusesWhatItCannotDo_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("units");
        QTest::newRow("some") << "1200" << true << 1200.0;
        // The limit is energy and shields together, 2500 + 500 = 3000, because units already in
        // the shields can be set again. The limit itself is accepted, 3000.1 is not.
        QTest::newRow("all of it") << "3000" << true << 3000.0;
        QTest::newRow("zero") << "0" << true << 0.0;
        QTest::newRow("more than there is") << "3000.1" << false << 0.0;
        QTest::newRow("negative") << "-1" << false << 0.0;
        // Text that does not parse counts as 0, which is a valid level.
        QTest::newRow("letters") << "abc" << true << 0.0;
        QTest::newRow("empty") << "" << true << 0.0;
        QTest::newRow("nan") << "nan" << true << 0.0;
        QTest::newRow("inf") << "inf" << true << 0.0;
        QTest::newRow("beyond a double") << "1e400" << true << 0.0;
        // This one does parse and is refused for exceeding the total, unlike 1e400, which no
        // double can hold and which therefore counts as 0.
        QTest::newRow("huge") << "1e300" << false << 0.0;
        QTest::newRow("overlong") << QString(5000, u'7') << true << 0.0;
    }
    void ShieldCommandRefusesWhatItCannotDo() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(double, units);
        QuietMission f;
        f.Game.Energy = 2500;
        f.Game.Shields = 500;
        const std::optional<double> input = f.Game.ShieldCommandInput(typed);
        QCOMPARE(input.has_value(), accepted);
        // A refusal gives an empty optional, which must not be dereferenced.
        if (accepted)
            QCOMPARE(*input, units);
    }

    void SetShieldsMovesEnergy() {
        QuietMission f;
        RQuorvex& game = f.Game;
        game.Energy = 2750;
        game.Shields = 250;
        qsizetype first = f.Lines.size();
        // The total stays the same: 2750 + 250 = 3000, less 1000 for the shields, leaves 2000.
        game.SetShields(1000);
        QCOMPARE(game.Energy, 2000.0);
        QCOMPARE(game.Shields, 1000.0);
        QCOMPARE(game.Step, Steps::UpdateButtons);
        QCOMPARE(f.LinesFrom(first).mid(0, 5),
                 (QStringList{"[SHE]", "NUMBER OF UNITS TO SHIELDS: 1000.0",
                              "DEFLECTOR CONTROL ROOM REPORT:",
                              "  'SHIELDS NOW AT 1000.0 PER YOUR COMMAND'", QString(33, u'-')}));
        // The status screen is redrawn within the call, before any flow runs.
        QCOMPARE(f.Host.Status.RowText(7).trimmed(), QStringLiteral("SHIELDS      1000.0"));

        // The same level again changes nothing and scans nothing.
        first = f.Lines.size();
        game.SetShields(1000);
        QCOMPARE(f.LinesFrom(first), (QStringList{"[SHE]", "NUMBER OF UNITS TO SHIELDS: 1000.0",
                                                  "(SHIELDS UNCHANGED)"}));
        QCOMPARE(game.Energy, 2000.0);

        // Everything into the shields strands the ship once the flow runs.
        game.SetShields(3000);
        QCOMPARE(game.Energy, 0.0);
        // No energy outside the shields is not the end by itself: while the shield control works,
        // the flow returns 0.
        QCOMPARE(game.RunMissionFlow(), 0);
        game.DeviceDamage[Devices::ShieldControl] = -1;
        // Back to the end of the turn, so the flow judges the ship again, now with the 3000 units
        // locked in the shields.
        game.Step = Steps::UpdateButtons;
        QCOMPARE(game.RunMissionFlow(), -3);
    }
};

QTEST_APPLESS_MAIN(DamageAndShieldsTest)
#include "DamageAndShieldsTest.moc"
