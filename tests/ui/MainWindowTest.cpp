// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "GameFixture.h"
#include "RecordingSound.h"
#include "ScreenFit.h"
#include "SectorView.h"
#include "TForm1.h"
#include "TestFiles.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <optional>

namespace {

// The main window as the player first sees it, with the quiet mission started: the ship
// alone with three stars in quadrant 4,4. The panels slide without waiting.
struct Window {
    RGrowingDraws Random{QuietGalaxy().List()};
    RRecordingSound Sound;
    TForm1 Form{Random, Sound};
    RQuorvex& Game;

    Window() : Game(Start(Form, Random)) {}

    static RQuorvex& Start(TForm1& form, RGrowingDraws& random) {
        random.Add(QuietEntry());
        form.SlideStepMilliseconds = 0;
        form.show();
        form.Button5->click();
        return *form.Game;
    }
    // The window active, its panels sliding at the game's own pace, and keys typed into it
    // at a quick typist's 20 ms from key to key: Tab, Return and Esc as '\t', '\n', '\x1b'.
    QWindow* TypingWindow() {
        QApplication::setActiveWindow(&Form);
        if (!QTest::qWaitForWindowActive(&Form))
            return nullptr;
        Form.SlideStepMilliseconds = 10;
        return Form.windowHandle();
    }
    static void TypeQuickly(QWindow* window, const QString& keys) {
        constexpr int KeyMilliseconds = 20;
        const QHash<QChar, Qt::Key> named = {
            {u'\t', Qt::Key_Tab}, {u'\n', Qt::Key_Return}, {u'\x1b', Qt::Key_Escape}};
        for (const QChar key : keys) {
            if (named.contains(key))
                QTest::keyClick(window, named[key], Qt::NoModifier, KeyMilliseconds);
            else
                QTest::keyClick(window, key.toLatin1(), Qt::NoModifier, KeyMilliseconds);
        }
    }
    // Presses a button and lets the slides it starts run to their end.
    void Press(QAbstractButton* button) {
        button->click();
        QTRY_VERIFY_WITH_TIMEOUT(!Form.Sliding(), 5000);
    }
    // Puts enemies of the given energies into the three slots of the quadrant.
    void SetEnemies(std::array<double, 3> energies) {
        Game.Galaxy[Game.QuadrantRow - 1][Game.QuadrantCol - 1] = 1;
        const double col = Game.SectorCol == 8 ? 1 : 8;
        for (int i = 0; i < 3; ++i) {
            Game.Gressiks[i] = GressikEntry{double(i + 1), col, energies[i]};
            if (energies[i] > 0)
                Game.Galaxy[Game.QuadrantRow - 1][Game.QuadrantCol - 1] += 100;
        }
    }
    QStringList TorpedoRows() const {
        QStringList rows;
        for (QLabel* label : Form.TorpedoRowLabels)
            if (label)
                rows.append(label->text());
        return rows;
    }
};

// The draws of a warp move out of quadrant 4,4 of the quiet galaxy: no device event, then
// the entry into the next quadrant with its one star at 1,1.
const std::vector<double> MoveDraws = {0.5, 0.2, DrawFor(1), DrawFor(1)};

qsizetype CountOf(const QList<RLogData>& log, const QString& line) {
    qsizetype count = 0;
    for (const RLogData& entry : log)
        count += entry.Text.count(line);
    return count;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void TheFirstArgumentPicksTheRole_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("soundServer");
        QTest::newRow("no argument") << QStringList{"quorvex"} << false;
        QTest::newRow("/SOUND") << QStringList{"quorvex", "/SOUND"} << true;
        QTest::newRow("mixed case, blanks") << QStringList{"quorvex", "  /sOuNd "} << true;
        QTest::newRow("another word") << QStringList{"quorvex", "/SOUNDS"} << false;
        QTest::newRow("second argument") << QStringList{"quorvex", "x", "/SOUND"} << false;
    }
    void TheFirstArgumentPicksTheRole() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, soundServer);
        QCOMPARE(SoundServerRole(arguments), soundServer);
    }

    void StartUpLaysOutTheWindow() {
        RSeededRandom random(1);
        RRecordingSound sound;
        TForm1 form(random, sound);
        form.show();
        QCOMPARE(form.size(), QSize(1018, 740));
        QCOMPARE(form.windowTitle(), QStringLiteral("Quorvex 3"));
        // A window of its own that the player can minimise, not a dialog.
        QCOMPARE(form.windowType(), Qt::Window);
        QVERIFY(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        const struct {
            QWidget* Control;
            QRect Geometry;
        } expected[] = {
            {form.Panel2, {296, 451, 425, 289}},       {form.Label18, {724, 451, 277, 280}},
            {form.Panel1, {424, 451, 297, 289}},       {form.Panel4, {424, 451, 297, 289}},
            {form.Panel5, {424, 451, 297, 289}},       {form.Panel6, {424, 451, 297, 289}},
            {form.Panel7, {424, 451, 297, 289}},       {form.Panel3, {15, 451, 266, 289}},
            {form.AlertScreen, {294, 0, 430, 26}},     {form.PaintBox1, {297, 26, 424, 424}},
            {form.LongRangeScreen, {7, 36, 290, 186}}, {form.DamageScreen, {7, 242, 290, 154}},
            {form.StatusScreen, {721, 36, 290, 310}},  {form.MessageScreen, {11, 11, 402, 210}},
            {form.Image1, {731, 361, 240, 80}},        {form.Button5, {345, 66, 113, 34}},
            {form.PaintBox2, {1, 1, 264, 287}},        {form.GalaxyScreen, {0, 0, 283, 226}},
            {form.Button6, {536, 66, 113, 34}},        {form.SpeedButton1, {360, 232, 49, 41}},
            {form.Button7, {80, 402, 113, 33}},
        };
        for (const auto& [control, geometry] : expected)
            QCOMPARE(control->geometry(), geometry);
        for (QWidget* panel : {form.Panel1, form.Panel4, form.Panel5, form.Panel6, form.Panel7})
            QVERIFY(!panel->isVisible());
        QVERIFY(form.Button5->isVisible());
        QVERIFY(form.Button6->isVisible());
        QVERIFY(!form.Button7->isVisible());
        for (QToolButton* button :
             {form.BitBtn1, form.BitBtn2, form.BitBtn3, form.BitBtn4, form.BitBtn5})
            QVERIFY(!button->isEnabled());
        // Readied once the window has painted, before the first mission shows them.
        QTRY_COMPARE(form.PaintBox1->SectorPictures[1].size(), QSize(53, 53));
        QVERIFY(!form.PaintBox1->Shown);
        QVERIFY(!form.PaintBox2->CrewPictureShown);
        QCOMPARE(form.Game->Step, Steps::NewMission);
    }

    void NewMissionPlaysTheOpening() {
        Window w;
        QCOMPARE(w.Game.Step, Steps::WaitingForCommand);
        QVERIFY(!w.Form.Button5->isVisible());
        QVERIFY(!w.Form.Button6->isVisible());
        QVERIFY(w.Form.BitBtn1->isEnabled());
        QVERIFY(w.Form.BitBtn5->isEnabled());
        QCOMPARE(w.Form.MessageScreen->Grid.RowText(0).trimmed(),
                 QStringLiteral("YOUR ORDERS ARE AS FOLLOWS:"));
        QVERIFY(w.Form.Label18->text().startsWith(QStringLiteral("               THE GALAXY MAP")));
        QVERIFY(w.Form.PaintBox1->Shown);
    }

    void NavigationPanelTakesTheAcceptedCourse() {
        Window w;
        w.Game.AcceptedCourse = QStringLiteral("6.000");
        w.Game.AcceptedWarp = QStringLiteral(" 2.000");
        w.Press(w.Form.BitBtn1);
        QVERIFY(w.Form.Panel1->isVisible());
        QCOMPARE(w.Form.Panel1->x(), 719);
        QCOMPARE(w.Form.LabeledEdit1->text(), QStringLiteral("6.000"));
        QCOMPARE(w.Form.LabeledEdit2->text(), QStringLiteral(" 2.000"));
        QVERIFY(w.Game.AcceptedCourse.isEmpty());
        QVERIFY(w.Game.AcceptedWarp.isEmpty());

        // The second press closes the panel and fills nothing.
        w.Game.AcceptedCourse = QStringLiteral("1.500");
        w.Press(w.Form.BitBtn1);
        QVERIFY(!w.Form.Panel1->isVisible());
        QCOMPARE(w.Form.Panel1->x(), 424);
        QCOMPARE(w.Form.LabeledEdit1->text(), QStringLiteral("6.000"));
        QCOMPARE(w.Game.AcceptedCourse, QStringLiteral("1.500"));
    }

    void OpeningOnePanelClosesTheOther() {
        Window w;
        w.Press(w.Form.BitBtn1);
        w.Form.SlideStepMilliseconds = 10;
        w.Form.BitBtn2->click();
        // Both slides run at once, and the buttons wait for them.
        QVERIFY(w.Form.Sliding());
        QTRY_VERIFY(!w.Form.Panel2->isEnabled());
        QTRY_VERIFY(w.Form.Panel1->x() < 719 && w.Form.Panel4->x() > 424);
        QTRY_VERIFY_WITH_TIMEOUT(!w.Form.Sliding(), 5000);
        QVERIFY(!w.Form.Panel1->isVisible());
        QVERIFY(w.Form.Panel4->isVisible());
        QCOMPARE(w.Form.Panel4->x(), 719);
        QVERIFY(w.Form.Panel2->isEnabled());
    }

    void ShieldPanelFillsAndRefuses() {
        Window w;
        w.Game.Shields = 250.9;
        w.Game.Energy = 2000;
        w.Press(w.Form.BitBtn2);
        QCOMPARE(w.Form.LabeledEdit3->text(), QStringLiteral("250"));
        QCOMPARE(w.Form.Label3->text(), QStringLiteral("ENERGY AVAILABLE = 2250.9"));

        // Too much or too little: nothing happens and the panel stays open.
        const qsizetype entries = w.Game.Log.last().Text.size();
        for (const char* typed : {"2251", "-5"}) {
            w.Form.LabeledEdit3->setText(QString::fromLatin1(typed));
            w.Press(w.Form.Button2);
            QVERIFY(w.Form.Panel4->isVisible());
            QCOMPARE(w.Game.Shields, 250.9);
            QCOMPARE(w.Game.Log.last().Text.size(), entries);
        }

        w.Form.LabeledEdit3->setText(QStringLiteral("1000"));
        w.Press(w.Form.Button2);
        QVERIFY(!w.Form.Panel4->isVisible());
        QCOMPARE(w.Game.Shields, 1000.0);
        QCOMPARE(w.Game.Energy, 1250.9);
        QCOMPARE(w.Game.Step, Steps::WaitingForCommand);
        QVERIFY(w.Game.Log.last().Text.contains(QStringLiteral("SHIELDS NOW AT 1000.0")));
    }

    void PhasersWithoutEnemiesCallTheScienceOfficer() {
        Window w;
        w.Game.Galaxy[w.Game.QuadrantRow - 1][w.Game.QuadrantCol - 1] = 5;
        w.Press(w.Form.BitBtn4);
        w.Press(w.Form.BitBtn3);
        QVERIFY(!w.Form.Panel5->isVisible());
        QVERIFY(w.Form.Panel6->isVisible());
        QVERIFY(w.Form.PaintBox2->CrewPictureShown);
        const RCellGrid& message = w.Form.MessageScreen->Grid;
        QCOMPARE(message.RowText(message.CursorRow - 1).trimmed(),
                 QStringLiteral("NO ENEMY SHIPS IN THIS QUADRANT.'"));
        QCOMPARE(message.At(message.CursorRow - 1, 2).Colour, Colours::Yellow);

        // With an enemy the panel opens, and the crew picture goes black.
        w.SetEnemies({200, 0, 0});
        w.Game.Energy = 1234.5;
        w.Press(w.Form.BitBtn3);
        QVERIFY(w.Form.Panel5->isVisible());
        QVERIFY(!w.Form.Panel6->isVisible());
        QVERIFY(!w.Form.PaintBox2->CrewPictureShown);
        QCOMPARE(w.Form.Label5->text(),
                 QStringLiteral("PHASES LOCKED ON TARGET;\nENERGY AVAILABLE = 1234.5"));
        w.Press(w.Form.BitBtn3);
        w.Game.DeviceDamage[Devices::Computer] = -1;
        w.Press(w.Form.BitBtn3);
        QVERIFY(w.Form.Label5->text().startsWith(
            QStringLiteral("COMPUTER FAILURE HAMPERS ACCURACY\nPHASES LOCKED")));
    }

    void LibraryComputerRowsFollowTheEnemies() {
        Window w;
        w.SetEnemies({200, 0, 150});
        w.Press(w.Form.BitBtn5);
        w.Press(w.Form.BitBtn5);
        w.Press(w.Form.BitBtn5);
        QCOMPARE(w.TorpedoRows().size(), 2);
        QVERIFY(!w.Form.Label17->isVisibleTo(w.Form.TabSheet3));
        QCOMPARE(w.Form.TorpedoRowButtons[1]->geometry(), QRect(220, 71, 32, 21));
        QCOMPARE(w.Form.TorpedoRowLabels[1]->geometry(), QRect(12, 74, 205, 21));
        QVERIFY(!w.Form.TorpedoRowLabels[2]);

        // Accepting a row hands its course and distance to the navigation panel; a screen
        // reader hears which row a button accepts.
        const QString row = w.TorpedoRows()[1];
        QVERIFY(w.Form.TorpedoRowButtons[1]->accessibleDescription().endsWith(row));
        w.Form.TorpedoRowButtons[1]->click();
        w.Press(w.Form.BitBtn1);
        QCOMPARE(w.Form.LabeledEdit1->text(), row.mid(12, 5));
        QCOMPARE(w.Form.LabeledEdit2->text(), row.mid(30, 6));

        // No enemies: no rows, and the science officer's note instead.
        w.SetEnemies({0, 0, 0});
        w.Press(w.Form.BitBtn5);
        QVERIFY(w.TorpedoRows().isEmpty());
        QVERIFY(w.Form.Label17->isVisibleTo(w.Form.TabSheet3));
        QVERIFY(w.Form.Label17->text().startsWith(QStringLiteral("MR. TALMIR REPORTS")));
        QVERIFY(w.Form.Label10->text().startsWith(QStringLiteral("THERE")));
        QCOMPARE(w.Form.GalaxyScreen->Grid.RowText(0).trimmed(),
                 QStringLiteral("COMPUTER RECORD OF GALAXY"));
    }

    void TorpedoPanelTakesOnlyTheCourse() {
        Window w;
        w.Game.AcceptedCourse = QStringLiteral("3.000");
        w.Game.AcceptedWarp = QStringLiteral(" 0.125");
        w.Press(w.Form.BitBtn4);
        QCOMPARE(w.Form.LabeledEdit5->text(), QStringLiteral("3.000"));
        QVERIFY(w.Game.AcceptedWarp.isEmpty());
        w.Press(w.Form.BitBtn1);
        QCOMPARE(w.Form.LabeledEdit1->text(), QString());
    }

    void GalacticNavigationFillsItsPage() {
        Window w;
        w.Press(w.Form.BitBtn5);
        w.Form.Edit1->setText(QStringLiteral("abc"));
        w.Form.Label16->setText(QStringLiteral("OLD"));
        w.Form.SpeedButton3->click();
        QCOMPARE(w.Form.Label16->text(), QString());
        const int row = w.Game.QuadrantRow == 8 ? 1 : 8;
        w.Form.Edit1->setText(QString::number(row));
        w.Form.Edit2->setText(QString::number(w.Game.QuadrantCol));
        w.Form.SpeedButton3->click();
        QVERIFY(w.Form.Label16->text().startsWith(
            QStringLiteral("FROM ORVANTE TO QUADRANT (%1,%2)\nDIRECTION : ")
                .arg(row)
                .arg(w.Game.QuadrantCol)));
        QCOMPARE(w.Game.AcceptedCourse, QString::fromLatin1(row == 8 ? "7.000" : "3.000"));
    }

    void NavigationEnterRefusesOrMoves() {
        Window w;
        w.Press(w.Form.BitBtn1);
        // A bad course: the helm officer reports with his portrait, and the panel stays open.
        w.Form.LabeledEdit1->setText(QStringLiteral("0"));
        w.Form.LabeledEdit2->setText(QStringLiteral("1"));
        const double stardate = w.Game.Stardate;
        w.Press(w.Form.Button1);
        QVERIFY(w.Form.Panel1->isVisible());
        QVERIFY(w.Form.PaintBox2->CrewPictureShown);
        QCOMPARE(w.Game.Stardate, stardate);

        // A good order: the panel closes and the ship moves, one stardate later.
        w.Random.Add(MoveDraws);
        w.Form.LabeledEdit1->setText(QStringLiteral("3"));
        w.Press(w.Form.Button1);
        QVERIFY(!w.Form.Panel1->isVisible());
        QCOMPARE(w.Game.Stardate, stardate + 1);
        QCOMPARE(w.Game.Step, Steps::WaitingForCommand);
    }

    // "Enter" on a panel that is still opening: a click is ignored, the slide ends with the
    // panel open and the buttons back, and nothing runs until the panel takes the press;
    // two Returns run the command once, after the slide, as one Return on the open panel.
    void EnterWhileAPanelOpens_data() {
        QTest::addColumn<int>("panel"); // 0 NAV, 1 SHE, 2 PHA, 3 TOR
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("click");
        for (const bool click : {false, true}) {
            const char* press = click ? "clicked" : "Return";
            QTest::addRow("navigation, %s", press) << 0 << "3" << click;
            QTest::addRow("shields, %s", press) << 1 << "500" << click;
            QTest::addRow("phasers, %s", press) << 2 << "100" << click;
            QTest::addRow("torpedo, %s", press) << 3 << "4" << click;
        }
    }
    void EnterWhileAPanelOpens() {
        QFETCH(int, panel);
        QFETCH(QString, typed);
        QFETCH(bool, click);
        // The command as it runs from its open panel, by one Return.
        const auto run = [&](Window& w, int slideMilliseconds, int returns) {
            if (panel == 2)
                w.SetEnemies({200, 0, 0});
            QAbstractButton* const buttons[] = {w.Form.BitBtn1, w.Form.BitBtn2, w.Form.BitBtn3,
                                                w.Form.BitBtn4};
            QWidget* const panels[] = {w.Form.Panel1, w.Form.Panel4, w.Form.Panel5, w.Form.Panel6};
            QLineEdit* const edits[] = {w.Form.LabeledEdit1, w.Form.LabeledEdit3,
                                        w.Form.LabeledEdit4, w.Form.LabeledEdit5};
            QAbstractButton* const enters[] = {w.Form.Button1, w.Form.Button2, w.Form.Button3,
                                               w.Form.Button4};
            w.Random.Add(MoveDraws);
            w.Random.Add(std::vector<double>(8, 0.5));
            w.Form.SlideStepMilliseconds = slideMilliseconds;
            buttons[panel]->click();
            QVERIFY(QTest::qWaitFor([&] { return panels[panel]->isVisible(); }));
            QVERIFY(slideMilliseconds == 0 || panels[panel]->x() < 719);
            edits[panel]->setText(typed);
            w.Form.LabeledEdit2->setText(QStringLiteral("1"));
            for (int press = 0; press < returns; ++press) {
                if (click && slideMilliseconds > 0)
                    enters[panel]->click();
                else
                    QTest::keyClick(edits[panel], Qt::Key_Return);
            }
            QTRY_VERIFY_WITH_TIMEOUT(!w.Form.Sliding(), 5000);
            QVERIFY(w.Form.Panel2->isEnabled());
        };
        Window once;
        run(once, 0, 1);
        if (QTest::currentTestFailed())
            return;

        Window w;
        const QList<RLogData> log = w.Game.Log;
        // Slow enough to be caught in the middle of its 59 steps.
        run(w, 3, 2);
        if (QTest::currentTestFailed())
            return;
        QWidget* const panels[] = {w.Form.Panel1, w.Form.Panel4, w.Form.Panel5, w.Form.Panel6};
        if (!click) {
            QVERIFY(!panels[panel]->isVisible());
            QCOMPARE(w.Game.Log, once.Game.Log);
            return;
        }
        QVERIFY(panels[panel]->isVisible());
        QCOMPARE(panels[panel]->x(), 719);
        QCOMPARE(w.Game.Log, log);
        // Open, the panel takes the press.
        QLineEdit* const edits[] = {w.Form.LabeledEdit1, w.Form.LabeledEdit3, w.Form.LabeledEdit4,
                                    w.Form.LabeledEdit5};
        w.Form.SlideStepMilliseconds = 0;
        QTest::keyClick(edits[panel], Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!w.Form.Sliding(), 5000);
        QVERIFY(!panels[panel]->isVisible());
        QCOMPARE(w.Game.Log, once.Game.Log);
    }

    // Two quick Returns run one command: the second finds the panel sliding away, or the
    // mission already ended by the first.
    void TwoReturnsRunOneCommand_data() {
        QTest::addColumn<double>("stardate");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("missions");
        QTest::newRow("a move") << 3000.0 << Steps::WaitingForCommand << 0;
        QTest::newRow("a move past the deadline") << 3029.5 << Steps::MissionFailed << 1;
    }
    void TwoReturnsRunOneCommand() {
        QFETCH(double, stardate);
        QFETCH(int, step);
        QFETCH(int, missions);
        Window w;
        const int played = w.Game.MissionsPlayed;
        w.Press(w.Form.BitBtn1);
        w.Game.Stardate = stardate;
        w.Random.Add(MoveDraws);
        w.Form.LabeledEdit1->setText(QStringLiteral("3"));
        w.Form.LabeledEdit2->setText(QStringLiteral("1"));
        QTest::keyClick(w.Form.LabeledEdit2, Qt::Key_Return);
        QTest::keyClick(w.Form.LabeledEdit2, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!w.Form.Sliding(), 5000);

        QCOMPARE(w.Game.Step, step);
        QCOMPARE(w.Game.MissionsPlayed, played + missions);
        QCOMPARE(w.Game.Stardate, stardate + 1);
        QCOMPARE(CountOf(w.Game.Log, QStringLiteral("[NAV]")), 1);
        QVERIFY(!w.Form.Panel1->isVisible());
        QVERIFY(w.Form.Panel2->isEnabled());
        // Between missions the panel's Enter runs nothing either.
        if (step < 0) {
            w.Form.Button1->click();
            QCOMPARE(CountOf(w.Game.Log, QStringLiteral("[NAV]")), 1);
            QCOMPARE(w.Game.MissionsPlayed, played + missions);
        }
    }

    // --seed plays the galaxy the headless driver plays with the same seed.
    void TheSeedPicksTheGalaxy() {
        const RGameArguments arguments = ParseGameArguments(
            {QStringLiteral("quorvex"), QStringLiteral("--seed"), QStringLiteral("4242")});
        QVERIFY(arguments.Problem.isEmpty());
        QCOMPARE(arguments.Seed, std::optional<std::uint64_t>(4242));
        RSeededRandom random(*arguments.Seed);
        RRecordingSound sound;
        TForm1 form(random, sound);
        form.show();
        form.Button5->click();
        GameFixture driver(std::uint64_t{4242});
        driver.Game.NewMission();
        QCOMPARE(form.Game->Galaxy, driver.Game.Galaxy);
        QCOMPARE(form.Game->SectorMap, driver.Game.SectorMap);
    }

    void GameArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("understood");
        QTest::newRow("none") << QStringList{"quorvex"} << true;
        QTest::newRow("--seed=7") << QStringList{"quorvex", "--seed=7"} << true;
        QTest::newRow("seed not a number") << QStringList{"quorvex", "--seed", "x7"} << false;
        QTest::newRow("seed negative") << QStringList{"quorvex", "--seed", "-7"} << false;
        QTest::newRow("seed missing") << QStringList{"quorvex", "--seed"} << false;
        QTest::newRow("unknown option") << QStringList{"quorvex", "--warp"} << false;
        QTest::newRow("a stray word") << QStringList{"quorvex", "galaxy"} << false;
    }
    void GameArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, understood);
        const RGameArguments parsed = ParseGameArguments(arguments);
        QCOMPARE(parsed.Problem.isEmpty(), understood);
        QCOMPARE(parsed.Seed.has_value(), understood && arguments.size() > 1);
    }

    void ClosingDuringASlideEndsCleanly() {
        auto* w = new Window;
        w->Form.SlideStepMilliseconds = 10;
        w->Form.BitBtn1->click();
        QTest::qWait(50);
        QVERIFY(w->Form.Sliding());
        w->Form.close();
        QVERIFY(!w->Form.Sliding());
        delete w;
    }

    // The icon comes once the window has painted, so that reading it never delays that.
    void TheWindowTakesTheIconOnceShown() {
        QApplication::setWindowIcon(QIcon());
        RSeededRandom random(1);
        RRecordingSound sound;
        TForm1 form(random, sound);
        QVERIFY(form.windowIcon().isNull());
        form.show();
        QTRY_VERIFY(!form.windowIcon().isNull());
        QCOMPARE(form.windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    }

    // The keys stay where the player can see them and they do no harm: after "New Mission"
    // on the first command, after a command on the button of its panel, never on the sound
    // switch (where Space would mute the game) or in a box out of sight.
    void TheFocusStaysInSight() {
        RGrowingDraws random{QuietGalaxy().List()};
        random.Add(QuietEntry());
        RRecordingSound sound;
        TForm1 form(random, sound);
        form.SlideStepMilliseconds = 0;
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Button5->setFocus();
        QTest::keyClick(form.Button5, Qt::Key_Space);
        QVERIFY(form.Game->Stardate > 0);
        QCOMPARE(QApplication::focusWidget(), form.BitBtn1);

        QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(form.Panel4->isVisible() && !form.Sliding());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("300"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!form.Panel4->isVisible() && !form.Sliding());
        QCOMPARE(form.Game->Shields, 300.0);
        QTRY_COMPARE(QApplication::focusWidget(), form.BitBtn2);
    }

    // Every command has a key, named in its tool tip; a panel opened by its key takes the
    // keys in its first box, with the text ready to be typed over, and Esc slides it away.
    void EveryCommandHasItsKey_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("firstBox");
        QTest::newRow("NAV") << "BitBtn1" << (Qt::ALT | Qt::Key_N) << "Panel1"
                             << "LabeledEdit1";
        QTest::newRow("SHE") << "BitBtn2" << (Qt::ALT | Qt::Key_S) << "Panel4"
                             << "LabeledEdit3";
        QTest::newRow("PHA") << "BitBtn3" << (Qt::ALT | Qt::Key_P) << "Panel5"
                             << "LabeledEdit4";
        QTest::newRow("TOR") << "BitBtn4" << (Qt::ALT | Qt::Key_T) << "Panel6"
                             << "LabeledEdit5";
        QTest::newRow("COM") << "BitBtn5" << (Qt::ALT | Qt::Key_C) << "Panel7"
                             << "PageControl1";
    }
    void EveryCommandHasItsKey() {
        QFETCH(QString, button);
        QFETCH(QKeyCombination, key);
        QFETCH(QString, panel);
        QFETCH(QString, firstBox);
        Window w;
        w.SetEnemies({200, 0, 0});
        QApplication::setActiveWindow(&w.Form);
        QVERIFY(QTest::qWaitForWindowActive(&w.Form));
        const QString keyText = QKeySequence(key).toString(QKeySequence::NativeText);
        QVERIFY2(w.Form.findChild<QWidget*>(button)->toolTip().contains(keyText),
                 qPrintable(keyText));

        // A button's key clicks it a moment later, as a click that shows.
        QTest::keyClick(&w.Form, key.key(), key.keyboardModifiers());
        auto* opened = w.Form.findChild<QWidget*>(panel);
        QTRY_VERIFY(opened->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!w.Form.Sliding(), 5000);
        // The library computer's pages hand their focus to their tab bar.
        QWidget* box = w.Form.findChild<QWidget*>(firstBox);
        QTRY_COMPARE(QApplication::focusWidget(), box->focusProxy() ? box->focusProxy() : box);
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            QCOMPARE(edit->selectedText(), edit->text());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!w.Form.Sliding(), 5000);
        QVERIFY(!opened->isVisible());
    }

    // Return, or the keypad's Enter, presses the open panel's "Enter" wherever the focus is
    // in the window.
    void ReturnAnywherePressesTheOpenPanelsEnter_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::newRow("Return") << int(Qt::Key_Return) << false;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    }
    void ReturnAnywherePressesTheOpenPanelsEnter() {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        Window w;
        QApplication::setActiveWindow(&w.Form);
        QVERIFY(QTest::qWaitForWindowActive(&w.Form));
        QTest::keyClick(&w.Form, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), w.Form.LabeledEdit3);
        QTRY_VERIFY_WITH_TIMEOUT(!w.Form.Sliding(), 5000);
        QTest::keyClicks(w.Form.LabeledEdit3, QStringLiteral("100"));
        w.Form.BitBtn5->setFocus();
        QTest::keyClick(w.Form.BitBtn5, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(w.Game.Shields, 100.0);
        QTRY_VERIFY_WITH_TIMEOUT(!w.Form.Sliding(), 5000);
        QVERIFY(!w.Form.Panel4->isVisible());
        QVERIFY(!w.Form.Panel7->isVisible());
    }

    // Keys typed right after the key that opens a panel, while it still slides, go into
    // its boxes in the order typed; the end of the slide leaves them as they are.
    void KeysTypedWhileAPanelOpensAreKept() {
        Window w;
        QWindow* const window = w.TypingWindow();
        QVERIFY(window);
        QTest::keyClick(window, Qt::Key_N, Qt::AltModifier);
        Window::TypeQuickly(window, QStringLiteral("2.25\t0.125"));
        QVERIFY(w.Form.Sliding());
        QTRY_VERIFY_WITH_TIMEOUT(!w.Form.Sliding(), 5000);
        QCOMPARE(w.Form.LabeledEdit1->text(), QStringLiteral("2.25"));
        QCOMPARE(w.Form.LabeledEdit2->text(), QStringLiteral("0.125"));
        QCOMPARE(QApplication::focusWidget(), w.Form.LabeledEdit2);
        QVERIFY(!w.Form.LabeledEdit2->hasSelectedText());

        w.Random.Add(MoveDraws);
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(CountOf(w.Game.Log, QStringLiteral("COURSE : 2.2500, WARP FACTOR : 0.1250")), 1);
    }

    // A Return or Esc typed at a quick typist's pace while the panel still slides open is
    // carried out once it has opened, after the keys typed before it: Alt+S, 1200, Return
    // sets the shields, Alt+S, Esc closes the panel again.
    void AReturnOrEscTypedWhileAPanelOpensIsCarriedOut_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("shields");
        QTest::newRow("Return") << "1200\n" << 1200.0;
        QTest::newRow("Esc") << "1200\x1b" << 0.0;
    }
    void AReturnOrEscTypedWhileAPanelOpensIsCarriedOut() {
        QFETCH(QString, typed);
        QFETCH(double, shields);
        Window w;
        QWindow* const window = w.TypingWindow();
        QVERIFY(window);
        QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
        Window::TypeQuickly(window, typed);
        QVERIFY(w.Form.Sliding());
        QTRY_VERIFY_WITH_TIMEOUT(!w.Form.Sliding() && !w.Form.Panel4->isVisible(), 5000);
        QCOMPARE(w.Game.Shields, shields);
    }

    // A question open over the window takes every key until it is answered: a command's
    // key pressed meanwhile opens nothing, and the question's own key still answers it,
    // also over a window made smaller than designed.
    void AQuestionTakesEveryKey_data() {
        QTest::addColumn<bool>("shrunk");
        QTest::newRow("the window as designed") << false;
        QTest::newRow("the window made smaller") << true;
    }
    void AQuestionTakesEveryKey() {
        QFETCH(bool, shrunk);
        RGrowingDraws random{QuietGalaxy().List()};
        random.Add(QuietEntry());
        RRecordingSound sound;
        TForm1 form(random, sound);
        form.SlideStepMilliseconds = 0;
        if (shrunk)
            form.resize(MainWindowSize * 0.7);
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Button5->click();

        // The keys go where the desktop sends them, to the window that has the focus, once
        // the question has taken the keys, as it does when it opens.
        QTimer::singleShot(0, [] {
            QWidget* question = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && window->isModal())
                    question = window;
            QVERIFY(question);
            question->activateWindow();
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_N, Qt::AltModifier);
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_N);
        });
        // A deaf question is answered "Yes" after a while, so that the test fails rather than
        // hangs.
        QTimer deaf;
        deaf.setSingleShot(true);
        connect(&deaf, &QTimer::timeout, &form, [&form] {
            if (auto* question = form.findChild<QMessageBox*>())
                question->done(QMessageBox::Yes);
        });
        deaf.start(5000);
        QVERIFY(!form.AskYesNo(QStringLiteral("WILL YOU AUTHORIZE THE REPAIR ORDER (Y/N)?")));
        QVERIFY(!form.Panel1->isVisible());
        QVERIFY(!form.Sliding());
    }

    // Before a mission F1 turns the walkthrough's pages and the "new" key starts one.
    void TheBetweenMissionButtonsHaveKeys() {
        RGrowingDraws random{QuietGalaxy().List()};
        random.Add(QuietEntry());
        RRecordingSound sound;
        TForm1 form(random, sound);
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(form.Button6->toolTip().contains(QStringLiteral("F1")));
        QTest::keyClick(&form, Qt::Key_F1);
        QTRY_COMPARE(form.Button6->text(), QStringLiteral("Continue"));

        const QKeySequence newKey(QKeySequence::New);
        QVERIFY(form.Button5->toolTip().contains(newKey.toString(QKeySequence::NativeText)));
        QTest::keySequence(&form, newKey);
        QTRY_COMPARE(form.Game->Step, Steps::WaitingForCommand);
        QVERIFY(!form.Button5->isVisible());
    }

    // A click on the sector view, with no panel open, opens the panel that carries the order
    // out, filled in; the player's "Enter" then carries it out. Hovering names the sector.
    void ASectorClickFillsThePanelThatCarriesItOut() {
        Window w;
        RSectorView& view = *w.Form.PaintBox1;
        const auto centreOf = [&view](int row, int col) {
            return QPoint(view.width() * (2 * col - 1) / 16, view.height() * (2 * row - 1) / 16);
        };
        const auto tipAt = [&view](QPoint point) {
            QHelpEvent hover(QEvent::ToolTip, point, view.mapToGlobal(point));
            QCoreApplication::sendEvent(&view, &hover);
            return QToolTip::text();
        };
        QCOMPARE(tipAt(centreOf(1, 2)), QStringLiteral("SECTOR 1,2: STAR"));
        QCOMPARE(tipAt(centreOf(4, 4)), QStringLiteral("SECTOR 4,4: ORVANTE"));
        QCOMPARE(tipAt(centreOf(5, 7)), QStringLiteral("SECTOR 5,7"));

        w.Game.Gressiks[0] = GressikEntry{2, 6, 200};
        w.Game.InsertAtSector(2, 6, QStringLiteral("+++"));
        QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(2, 6));
        QTRY_VERIFY(!w.Form.Sliding());
        QVERIFY(w.Form.Panel6->isVisible());
        QCOMPARE(w.Form.LabeledEdit5->text(), QStringLiteral("2.000"));
        // With a panel open a click changes nothing.
        QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(6, 4));
        QTRY_VERIFY(!w.Form.Sliding());
        QVERIFY(w.Form.Panel6->isVisible() && !w.Form.Panel1->isVisible());
        w.Press(w.Form.BitBtn4);
        // Gone again, so that the move draws nothing for it.
        w.Game.Gressiks[0].Energy = 0;
        w.Game.InsertAtSector(2, 6, QStringLiteral("   "));

        const QByteArray mission = w.Game.SavedMission();
        QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(6, 4));
        QTRY_VERIFY(!w.Form.Sliding());
        QVERIFY(w.Form.Panel1->isVisible());
        QCOMPARE(w.Form.LabeledEdit1->text(), QStringLiteral("7.000"));
        QCOMPARE(w.Form.LabeledEdit2->text(), QStringLiteral("0.250"));
        QCOMPARE(w.Game.SavedMission(), mission);
        w.Random.Add({0.5}); // no device event on the way
        w.Form.Button1->click();
        QTRY_VERIFY(!w.Form.Sliding());
        QCOMPARE(std::pair(w.Game.SectorRow, w.Game.SectorCol), std::pair(6, 4));
    }

    // A number clicked on a course dial goes into the course box beside it.
    void TheCourseDialSetsTheCourse_data() {
        QTest::addColumn<double>("x"); // share of the dial's width
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("course");
        QTest::newRow("right") << 0.92 << 0.5 << "1";
        QTest::newRow("up") << 0.5 << 0.1 << "3";
        QTest::newRow("down and left") << 0.2 << 0.8 << "6";
        QTest::newRow("down") << 0.5 << 0.9 << "7";
        QTest::newRow("the centre") << 0.5 << 0.5 << "4.5";
    }
    void TheCourseDialSetsTheCourse() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, course);
        Window w;
        for (auto [opener, dial, box] :
             {std::tuple(w.Form.BitBtn1, w.Form.NavigationCourseDial, w.Form.LabeledEdit1),
              std::tuple(w.Form.BitBtn4, w.Form.TorpedoCourseDial, w.Form.LabeledEdit5)}) {
            w.Press(opener);
            box->setText(QStringLiteral("4.5"));
            QVERIFY(dial->isVisible());
            QTest::mouseClick(dial, Qt::LeftButton, {},
                              QPoint(int(dial->width() * x), int(dial->height() * y)));
            QCOMPARE(box->text(), course);
        }
    }

    // A new mission's library computer knows nothing of the last mission's galactic course.
    void NewMissionEmptiesTheGalacticCourse() {
        Window w;
        w.Form.Edit1->setText(QStringLiteral("8"));
        w.Form.Edit2->setText(QStringLiteral("1"));
        w.Form.Label16->setText(QStringLiteral("FROM ORVANTE TO QUADRANT (8,1)"));
        w.Game.AbandonMission();
        w.Random.Add(QuietGalaxy().List());
        w.Random.Add(QuietEntry());
        w.Form.Button5->click();
        QCOMPARE(w.Game.Step, Steps::WaitingForCommand);
        for (const QString& text :
             {w.Form.Edit1->text(), w.Form.Edit2->text(), w.Form.Label16->text()})
            QCOMPARE(text, QString());
    }

    // During a mission the "new" keys offer to abandon it: yes removes its save and returns
    // to the between-missions state with the career untouched, no changes nothing.
    void TheNewKeysOfferToAbandonTheMission_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Ctrl+N, yes") << QKeySequence(QKeySequence::New) << true;
        QTest::newRow("Ctrl+N, no") << QKeySequence(QKeySequence::New) << false;
        QTest::newRow("Ctrl+Shift+N, yes")
            << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N) << true;
    }
    void TheNewKeysOfferToAbandonTheMission() {
        QFETCH(QKeySequence, keys);
        QFETCH(bool, yes);
        QTemporaryDir home;
        const QString save = home.filePath(QStringLiteral("mission.sav"));
        RGrowingDraws random{QuietGalaxy().List()};
        random.Add(QuietEntry());
        RRecordingSound sound;
        TForm1 form(random, sound);
        form.SlideStepMilliseconds = 0;
        form.KeepMissionIn(save);
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Button5->click();
        form.BitBtn1->click();
        QTRY_VERIFY(!form.Sliding());
        const QByteArray saved = ReadAll(save);
        QVERIFY(!saved.isEmpty());
        const int played = form.Game->MissionsPlayed;

        QString asked;
        QTimer::singleShot(0, &form, [&] {
            if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = question->text();
                question->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            }
        });
        QTest::keySequence(&form, keys);
        QTRY_VERIFY(!form.Sliding());
        QCOMPARE(asked, QStringLiteral("Abandon this mission?"));
        QCOMPARE(form.BetweenMissions(), yes);
        QCOMPARE(QFile::exists(save), !yes);
        QCOMPARE(form.Panel1->isVisible(), !yes);
        QCOMPARE(form.Game->MissionsPlayed, played);
        if (!yes) {
            QCOMPARE(ReadAll(save), saved);
            QCOMPARE(form.Game->Step, Steps::WaitingForCommand);
            return;
        }
        QVERIFY(!form.BitBtn1->isEnabled());
        QCOMPARE(sound.Pokes.last(), SoundStates::Silence);
        // The same key then starts the next mission.
        random.Add(QuietGalaxy().List());
        random.Add(QuietEntry());
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keySequence(&form, QKeySequence::New);
        QTRY_COMPARE(form.Game->Step, Steps::WaitingForCommand);
    }

    // Tab goes through the controls as they lie: the command buttons left to right, then
    // the open panel's boxes and its "Enter".
    void TabFollowsTheLayout() {
        Window w;
        w.Press(w.Form.BitBtn1);
        w.Form.BitBtn1->setFocus();
        QList<QWidget*> visited;
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget());
        }
        const QList<QWidget*> expected = {
            w.Form.BitBtn2,      w.Form.BitBtn3,      w.Form.BitBtn4,
            w.Form.BitBtn5,      w.Form.SoundButton,  w.Form.SpeedButton1,
            w.Form.LabeledEdit1, w.Form.LabeledEdit2, w.Form.Button1};
        QCOMPARE(visited, expected);
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
