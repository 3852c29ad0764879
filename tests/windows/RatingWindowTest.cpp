// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The efficiency rating window: its texts, its layer over the main window, the scrolling
// log, the music, and what closes it.
#include "GameFixture.h"
#include "RecordingSound.h"
#include "ScreenReader.h"
#include "TForm5.h"

#include <QLabel>
#include <QShortcut>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// A won mission's window over a main window of the design's size.
struct RatingWindow {
    GameFixture Fixture{std::vector<double>{}};
    RRecordingSound Sound;
    QWidget Owner;
    TForm5 Form{Fixture.Game, Sound, Owner};

    explicit RatingWindow(QRect ownerGeometry = {40, 30, 1024, 740}) {
        Owner.setGeometry(ownerGeometry);
        QPalette white = Owner.palette();
        white.setColor(QPalette::Window, Qt::white);
        Owner.setPalette(white);
        Owner.setAutoFillBackground(true);
        Owner.show();
        Fixture.Game.Rating = 1200;
        Fixture.Game.Log = {{3000, "YOUR ORDERS ARE AS FOLLOWS:\r\n"},
                            {3001.25, "WARP ENGINES ENGAGED.\r\nCONDITION RED\r\n"}};
    }
    // Steps the scrolling until the log has come to rest; the number of steps that moved it.
    int ScrollToTheEnd() {
        int moves = 0;
        for (int top = Form.Label1->y();; top = Form.Label1->y()) {
            Form.Timer1Timer();
            if (Form.Label1->y() == top)
                return moves;
            ++moves;
        }
    }
    // Shows the window as the mission end does, runs meanwhile while it shows, and closes
    // it if it is still open.
    void WhileShown(const std::function<void()>& meanwhile) {
        QTimer::singleShot(0, &Form, [this, meanwhile] {
            meanwhile();
            Form.close();
        });
        Form.exec();
    }
    // Scrolls until the whole log is inside the window.
    void ScrollIntoView() {
        while (Form.Label1->y() + Form.Label1->height() > Form.height())
            Form.Timer1Timer();
    }
};

} // namespace

class RatingWindowTest : public QObject {
    Q_OBJECT

private slots:
    void ShowsTheRatingAndTheLog_data() {
        QTest::addColumn<int>("rating");
        QTest::addColumn<QList<RLogData>>("log");
        QTest::addColumn<QString>("ratingText");
        QTest::addColumn<QString>("logText");
        QTest::newRow("1200, several stardates")
            << 1200 << QList<RLogData>{{3000, "ORDERS:\r\n\r\nGO.\r\n"}, {3012.5, "WON.\r\n"}}
            << "1200 pt"
            << "\nSTARDATE : 3000.0000\nORDERS:\n\nGO.\n\nSTARDATE : 3012.5000\nWON.\n";
        // The stardate is right-aligned in nine characters with four decimals.
        QTest::newRow("a short stardate") << 7 << QList<RLogData>{{12.34567, "A.\r\n"}} << "7 pt"
                                          << "\nSTARDATE :   12.3457\nA.\n";
        QTest::newRow("no log") << 0 << QList<RLogData>{} << "0 pt"
                                << "";
    }
    void ShowsTheRatingAndTheLog() {
        QFETCH(int, rating);
        QFETCH(QList<RLogData>, log);
        QFETCH(QString, ratingText);
        QFETCH(QString, logText);
        RatingWindow w;
        w.Fixture.Game.Rating = rating;
        w.Fixture.Game.Log = log;
        w.Form.show();
        QCOMPARE(w.Form.Label2->text(), ratingText);
        QCOMPARE(w.Form.Label1->text(), logText);
        QCOMPARE(w.Form.Label3->text(), QStringLiteral("Your efficiency rating :"));
    }

    // The dark layer lies exactly over the main window, whatever its size, and the window
    // shows through it: white below comes out at 55 of 255.
    void CoversTheMainWindowSeeThrough_data() {
        QTest::addColumn<QRect>("owner");
        QTest::newRow("the design's window") << QRect(40, 30, 1024, 740);
        QTest::newRow("elsewhere, smaller") << QRect(300, 200, 800, 600);
    }
    void CoversTheMainWindowSeeThrough() {
        QFETCH(QRect, owner);
        RatingWindow w(owner);
        w.Form.show();
        QCOMPARE(w.Form.geometry(), w.Owner.rect());
        const QImage seen = w.Owner.grab().toImage();
        for (const QPoint corner : {QPoint(0, 0), QPoint(seen.width() - 1, seen.height() - 1)})
            QVERIFY2(qAbs(qGray(seen.pixel(corner)) - 55) <= 1,
                     qPrintable(seen.pixelColor(corner).name()));
        w.Owner.resize(owner.size() + QSize(90, 40));
        QCOMPARE(w.Form.geometry(), w.Owner.rect());
    }

    // While the layer shows, the main window's keys and Tab do not reach the controls below.
    void TakesTheKeysOfTheMainWindow() {
        RatingWindow w;
        int shortcuts = 0;
        connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_N), &w.Owner), &QShortcut::activated,
                [&shortcuts] { ++shortcuts; });
        auto* const below = new QWidget(&w.Owner);
        below->setFocusPolicy(Qt::StrongFocus);
        below->show();
        w.Owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.Owner));
        QTest::keyClick(w.Owner.windowHandle(), Qt::Key_N, Qt::AltModifier);
        QCOMPARE(shortcuts, 1);
        w.WhileShown([&] {
            QTest::keyClick(w.Owner.windowHandle(), Qt::Key_N, Qt::AltModifier);
            QTest::keyClick(w.Owner.windowHandle(), Qt::Key_Tab);
            QVERIFY(w.Form.hasFocus());
        });
        QCOMPARE(shortcuts, 1);
        QTest::keyClick(w.Owner.windowHandle(), Qt::Key_N, Qt::AltModifier);
        QCOMPARE(shortcuts, 2);
    }

    // The log starts centred just below the window and rises 2 pixels a step until its
    // bottom is 10 or more pixels above the top; then the steps move nothing.
    void ScrollsUpToJustAboveTheTop_data() {
        QTest::addColumn<int>("entries");
        QTest::newRow("one entry") << 1;
        QTest::newRow("a log taller than the window") << 40;
    }
    void ScrollsUpToJustAboveTheTop() {
        QFETCH(int, entries);
        RatingWindow w;
        w.Fixture.Game.Log.clear();
        for (int entry = 0; entry < entries; ++entry)
            w.Fixture.Game.Log.append({3000.0 + entry, "A LINE\r\nANOTHER LINE\r\n"});
        w.Form.show();
        QLabel* log = w.Form.Label1;
        QCOMPARE(log->y(), w.Form.height());
        QCOMPARE(log->x(), (w.Form.width() - log->width()) / 2);
        QVERIFY(log->height() > entries * 3 * 10);
        QVERIFY(w.Form.Timer1->isActive());

        w.Form.Timer1Timer();
        QCOMPARE(log->y(), w.Form.height() - 2);
        const int moves = w.ScrollToTheEnd() + 1;
        const int bottom = log->y() + log->height();
        QVERIFY2(bottom <= -10 && bottom > -12, qPrintable(QString::number(bottom)));
        QCOMPARE(moves, (w.Form.height() + log->height() + 10 + 1) / 2);
        w.Form.Timer1Timer();
        QCOMPARE(log->y() + log->height(), bottom);
    }

    // The widest lines a mission logs, the scan beside the status, pass beside the filled
    // rating without being covered by it.
    void TheWidestLogLinesClearTheRating() {
        RatingWindow w({0, 0, 1018, 740});
        const QString scanRow =
            QStringLiteral("  *   *                   *              PHOTON TORPEDOES     10\r\n");
        w.Fixture.Game.Log = {{3300, scanRow + QStringLiteral("HULL INTACT.\r\n")}};
        w.Form.show();
        QVERIFY2(w.Form.Label1->x() > w.Form.Label2->geometry().right(),
                 qPrintable(QStringLiteral("log at %1, rating to %2")
                                .arg(w.Form.Label1->x())
                                .arg(w.Form.Label2->geometry().right())));
    }

    void PlaysTheMusicAndEndsItOnClosing() {
        RatingWindow w;
        w.Form.show();
        QCOMPARE(w.Sound.Played, QList<int>{Cues::RatingMusic});
        w.Form.close();
        QCOMPARE(w.Sound.Played, (QList<int>{Cues::RatingMusic, Cues::Closing}));
        QVERIFY(!w.Form.Timer1->isActive());
    }

    // Every showing rebuilds the text, plays the music again and restarts the scrolling.
    void EachShowingStartsAfresh() {
        RatingWindow w;
        w.Form.show();
        w.Form.ScrollStep = 5;
        w.ScrollToTheEnd();
        w.Form.close();
        w.Fixture.Game.Rating = 950;
        w.Form.show();
        QCOMPARE(w.Form.Label2->text(), QStringLiteral("950 pt"));
        QCOMPARE(w.Form.Label1->y(), w.Form.height());
        QCOMPARE(w.Form.ScrollStep, 2);
        QVERIFY(w.Form.Timer1->isActive());
        QCOMPARE(w.Sound.Played, (QList<int>{Cues::RatingMusic, Cues::Closing, Cues::RatingMusic}));
    }

    void ClosesOnAClickOnTheWindowOrTheLogOnly_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("closes");
        QTest::newRow("the dark layer") << "layer" << true;
        QTest::newRow("the scrolling log") << "log" << true;
        QTest::newRow("the rating") << "rating" << false;
        QTest::newRow("the heading") << "heading" << false;
        QTest::newRow("the right button on the layer") << "right button" << false;
    }
    void ClosesOnAClickOnTheWindowOrTheLogOnly() {
        QFETCH(QString, target);
        QFETCH(bool, closes);
        RatingWindow w;
        w.Form.show();
        w.ScrollIntoView();
        // The layer lies at the main window's corner: the same points in both.
        const QMap<QString, QPoint> points = {
            {"layer", {w.Form.width() - 5, 5}},
            {"log", w.Form.Label1->geometry().center()},
            {"rating", w.Form.Label2->geometry().center()},
            {"heading", w.Form.Label3->geometry().center()},
            {"right button", {w.Form.width() - 5, 5}},
        };
        const Qt::MouseButton button = target == "right button" ? Qt::RightButton : Qt::LeftButton;
        // Through the window, which hands the click to the control under the point.
        QTest::mouseClick(w.Owner.windowHandle(), button, {}, points[target]);
        QCOMPARE(w.Form.isVisible(), !closes);
        QCOMPARE(w.Sound.Played.contains(Cues::Closing), closes);
    }

    // The keys that answer a window close it as a click does; any other key is ignored.
    void TheAnsweringKeysClose_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("a letter") << int(Qt::Key_A) << false;
    }
    void TheAnsweringKeysClose() {
        QFETCH(int, key);
        QFETCH(bool, closes);
        RatingWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.Owner));
        bool closed = false;
        w.WhileShown([&] {
            QTest::keyClick(w.Owner.windowHandle(), Qt::Key(key));
            closed = !w.Form.isVisible();
        });
        QCOMPARE(closed, closes);
    }

    // A screen reader is offered the press that closes the window.
    void AScreenReaderCanCloseIt() {
        const RScreenReader reader;
        RatingWindow w;
        w.Form.show();
        QAccessibleInterface* layer = QAccessible::queryAccessibleInterface(&w.Form);
        QVERIFY(layer);
        QCOMPARE(layer->text(QAccessible::Name), QStringLiteral("Efficiency rating"));
        QAccessibleActionInterface* actions = layer->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!w.Form.isVisible());
        QCOMPARE(w.Sound.Played.last(), Cues::Closing);
    }
};

QTEST_MAIN(RatingWindowTest)
#include "RatingWindowTest.moc"
