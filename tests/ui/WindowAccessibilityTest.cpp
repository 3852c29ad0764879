// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as a screen reader user meets it: screens named after what they show,
// the captain's log readable after the first scan and heard as reports arrive, the crew
// report naming the officer, the panels' edit boxes named by their captions.
#include "GameFixture.h"
#include "RecordingSound.h"
#include "ScreenReader.h"
#include "TForm1.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// The main window with the quiet mission started: the ship alone with three stars.
struct Window {
    RGrowingDraws Random{QuietGalaxy().List()};
    RRecordingSound Sound;
    TForm1 Form{Random, Sound};

    Window() {
        Random.Add(QuietEntry());
        Form.SlideStepMilliseconds = 0;
        Form.show();
        Form.Button5->click();
    }
};

QString NameOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString ValueOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Value);
}

QString TextOf(QWidget* widget) {
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(widget)->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}

// The names of every node of the accessibility tree below root, as a screen reader walks it.
QStringList NamesBelow(QAccessibleInterface* root) {
    QStringList names;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        names << child->text(QAccessible::Name) << NamesBelow(child);
    }
    return names;
}

} // namespace

class WindowAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // The hidden "Debug" button wins at once and writes its rating into the record: no
    // screen reader may find it to press, and Tab never lands on it.
    void TheDebugButtonIsOutOfReach() {
        Window window;
        const QStringList names = NamesBelow(QAccessible::queryAccessibleInterface(&window.Form));
        QVERIFY(names.contains(QStringLiteral("LOG")));
        QVERIFY(!names.contains(QStringLiteral("Debug")));
        QVERIFY(!window.Form.isAncestorOf(window.Form.Button7));
    }

    void screensAreNamedForWhatTheyShow() {
        Window window;
        const std::pair<RQVScreen*, QString> screens[] = {
            {window.Form.AlertScreen, QStringLiteral("Condition alert")},
            {window.Form.LongRangeScreen, QStringLiteral("Long range scan")},
            {window.Form.DamageScreen, QStringLiteral("Damage report")},
            {window.Form.StatusScreen, QStringLiteral("Ship status")},
            {window.Form.MessageScreen, QStringLiteral("Captain's log")},
            {window.Form.GalaxyScreen, QStringLiteral("Galactic record")}};
        for (const auto& [screen, name] : screens) {
            QCOMPARE(NameOf(screen), name);
            QCOMPARE(TextOf(screen), screen->Grid.VisibleText());
        }
        QCOMPARE(NameOf(window.Form.PaintBox2), QStringLiteral("Crew report"));
    }

    // Parts named shortly after what they hold; no name anywhere in the window runs over a
    // line, so a reader's list of parts stays short.
    void partsHaveShortNames() {
        Window window;
        TForm1& form = window.Form;
        const std::pair<QWidget*, QString> parts[] = {
            {form.PaintBox1, QStringLiteral("Sector view")},
            {form.Label18, QStringLiteral("Galaxy map")},
            {form.Panel2, QStringLiteral("Commands and log")},
            {form.Panel3, QStringLiteral("Crew")}};
        for (const auto& [part, name] : parts)
            QCOMPARE(NameOf(part), name);
        const std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* node) {
            const QString name = node->text(QAccessible::Name);
            QVERIFY2(!name.contains(u'\n') && name.size() <= 40, qPrintable(name));
            for (int i = 0; i < node->childCount(); ++i)
                visit(node->child(i));
        };
        visit(QAccessible::queryAccessibleInterface(&form));
    }

    void theGalaxyMapReadsAsItsValue() {
        Window window;
        QLabel* map = window.Form.Label18;
        QVERIFY(map->text().contains(QStringLiteral("THE GALAXY MAP")));
        QCOMPARE(ValueOf(map), map->text());
        QCOMPARE(TextOf(map), map->text());
    }

    // The quiet mission's quadrant: the ship and three stars in the top row. A reader
    // listening when the mission starts is told all of it.
    void theSectorViewReadsWhatStandsWhere() {
        const RScreenReader reader;
        Window window;
        const RQuorvex& game = *window.Form.Game;
        const QString quadrant = QStringLiteral("ORVANTE AT SECTOR %1,%2\nSTAR AT SECTOR 1,1\n"
                                                "STAR AT SECTOR 1,2\nSTAR AT SECTOR 1,3\n")
                                     .arg(game.SectorRow)
                                     .arg(game.SectorCol);
        QCOMPARE(ValueOf(window.Form.PaintBox1), quadrant);
        QCOMPARE(TextOf(window.Form.PaintBox1), quadrant);
        QString heard;
        for (const RScreenReader::Heard& event : RScreenReader::About(window.Form.PaintBox1))
            heard += event.Inserted;
        QCOMPARE(heard, quadrant);
    }

    // After the first scans the captain's log holds the orders and the scans the status.
    void theLogAndTheScansReadAfterTheFirstScan() {
        Window window;
        const QString log = TextOf(window.Form.MessageScreen);
        QVERIFY2(log.contains(QStringLiteral("YOUR ORDERS ARE AS FOLLOWS:")), qPrintable(log));
        QVERIFY(log.split(u'\n').size() > 3);
        const QString status = TextOf(window.Form.StatusScreen);
        QVERIFY2(status.contains(QStringLiteral("CONDITION")), qPrintable(status));
        QVERIFY(status.contains(QStringLiteral("SHIELDS")));
    }

    // With no enemy in the quadrant the phaser button brings the science officer's report.
    void aCrewReportIsHeardWithTheOfficersName() {
        Window window;
        const RScreenReader reader;
        const QString read = TextOf(window.Form.MessageScreen);
        window.Form.BitBtn3->click();
        QString heard;
        for (const RScreenReader::Heard& event : RScreenReader::About(window.Form.MessageScreen))
            heard += event.Inserted;
        QVERIFY2(heard.contains(QStringLiteral("SCIENCE OFFICER TALMIR REPORTS 'SENSORS SHOW")),
                 qPrintable(heard));
        QVERIFY(!heard.contains(read));
        QVERIFY(TextOf(window.Form.MessageScreen).endsWith(heard.trimmed()));
        QCOMPARE(QAccessible::queryAccessibleInterface(window.Form.PaintBox2)
                     ->text(QAccessible::Description),
                 QStringLiteral("Science officer TALMIR"));
        bool described = false;
        for (const RScreenReader::Heard& event : RScreenReader::About(window.Form.PaintBox2))
            described |= event.Type == QAccessible::DescriptionChanged;
        QVERIFY(described);
    }

    void panelControlsAreNamedByTheirCaptions() {
        Window window;
        TForm1& form = window.Form;
        const std::pair<QWidget*, QString> controls[] = {
            {form.LabeledEdit1, QStringLiteral("COURSE (0-9)")},
            {form.LabeledEdit2, QStringLiteral("WARP FACTOR (0-8)")},
            {form.LabeledEdit3, QStringLiteral("NUMBER OF UNITS TO SHIELDS")},
            {form.LabeledEdit4, QStringLiteral("NUMBER OF UNITS TO FIRE")},
            {form.LabeledEdit5, QStringLiteral("COURSE (0-9)")},
            {form.Edit1, QStringLiteral("FINAL QUADRANT row")},
            {form.Edit2, QStringLiteral("FINAL QUADRANT column")},
            {form.Panel1, QStringLiteral("NAVIGATION PANEL")},
            {form.Panel6, QStringLiteral("PHOTON TORPEDO PANEL")},
            {form.BitBtn1, QStringLiteral("NAV")}};
        for (const auto& [control, name] : controls)
            QCOMPARE(NameOf(control), name);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(form.BitBtn4)->text(QAccessible::Description),
            QStringLiteral("Opens or closes the photon torpedo panel"));
    }
};

QTEST_MAIN(WindowAccessibilityTest)
#include "WindowAccessibilityTest.moc"
