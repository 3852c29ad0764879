// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window at any size: every control where TForm1.ui places it, times the scale,
// and the panels slide to the same places.
#include "DesignLayout.h"
#include "GameFixture.h"
#include "RecordingSound.h"
#include "ScreenFit.h"
#include "TForm1.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <climits>
#include <memory>

namespace {

// A window started as the program starts it, at a size.
struct ShownWindow {
    RGrowingDraws Random{QuietGalaxy().List()};
    RRecordingSound Sound;
    TForm1 Form{Random, Sound};

    explicit ShownWindow(QSize size) {
        Random.Add(QuietEntry());
        Form.SlideStepMilliseconds = 0;
        Form.resize(size);
        Form.show();
    }
};

// Every control TForm1.ui names, with its rectangle in its parent as the layout gives it
// at scale 1; the library computer's pages, which the tab widget places, are left out.
QHash<QString, QRect> Controls(const TForm1& form) {
    QHash<QString, QRect> controls;
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith("qt_") ||
            control->isWindow() || control->parentWidget()->layout())
            continue;
        controls.insert(control->objectName(), control->geometry());
    }
    return controls;
}

bool WithinAPixel(const QRect& shown, const QRect& expected) {
    return qAbs(shown.left() - expected.left()) <= 1 && qAbs(shown.top() - expected.top()) <= 1 &&
           qAbs(shown.right() - expected.right()) <= 1 &&
           qAbs(shown.bottom() - expected.bottom()) <= 1;
}

} // namespace

class WindowScaleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ShownWindow> Designed;

private slots:
    void initTestCase() { Designed = std::make_unique<ShownWindow>(MainWindowSize); }
    void cleanupTestCase() { Designed.reset(); }

    void EveryControlScales_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("extra"); // room around the scaled layout, in window pixels
        QTest::newRow("0.6") << 0.6 << QSize(0, 0);
        QTest::newRow("0.7") << 0.7 << QSize(0, 0);
        QTest::newRow("1") << 1.0 << QSize(0, 0);
        QTest::newRow("1.37") << 1.37 << QSize(0, 0);
        QTest::newRow("2") << 2.0 << QSize(0, 0);
        QTest::newRow("1.37, wider than the layout's proportions") << 1.37 << QSize(300, 0);
        QTest::newRow("0.6, taller than the layout's proportions") << 0.6 << QSize(0, 100);
    }
    void EveryControlScales() {
        QFETCH(double, scale);
        QFETCH(QSize, extra);
        const QSize shown =
            QSize(qRound(MainWindowSize.width() * scale), qRound(MainWindowSize.height() * scale));
        ShownWindow window(shown + extra);
        // Drawn at this scale: a cell wider than its glyph picture would be read past.
        window.Form.grab();
        // The largest scale at which MainWindowSize fits (the window's size is whole pixels).
        const qreal shownScale = window.Form.Layout->Scale();
        QVERIFY(qAbs(shownScale - scale) < 0.002);
        // Centred, the window's colour around it.
        const QPoint origin(extra.width() / 2, extra.height() / 2);
        QVERIFY((window.Form.Layout->Origin() - origin).manhattanLength() <= 1);

        const QHash<QString, QRect> designed = Controls(Designed->Form);
        const QHash<QString, QRect> controls = Controls(window.Form);
        QVERIFY(designed.size() > 50);
        QCOMPARE(controls.size(), designed.size());
        for (auto control = designed.cbegin(); control != designed.cend(); ++control) {
            QRect expected = RDesignLayout::Scaled(control.value(), shownScale);
            if (window.Form.findChild<QWidget*>(control.key())->parentWidget() == &window.Form)
                expected.translate(window.Form.Layout->Origin());
            QVERIFY2(WithinAPixel(controls.value(control.key()), expected),
                     qPrintable(control.key()));
        }
        // The fonts scale with the controls, and so does where a screen reader finds a
        // character on a screen.
        QCOMPARE(window.Form.Label18->font().pixelSize(), qRound(11 * shownScale));
        const QRect cell = Designed->Form.MessageScreen->CellArea(3, 17);
        QVERIFY(WithinAPixel(window.Form.MessageScreen->CellArea(3, 17),
                             RDesignLayout::Scaled(cell, shownScale)));
    }

    // A panel ends its slide where it ends at scale 1, times the scale, at any scale.
    void APanelSlidesToItsPlace_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("0.6") << 0.6;
        QTest::newRow("1.37") << 1.37;
        QTest::newRow("2") << 2.0;
    }
    void APanelSlidesToItsPlace() {
        QFETCH(double, scale);
        ShownWindow window((QSizeF(MainWindowSize) * scale).toSize());
        window.Form.Button5->click();
        window.Form.BitBtn1->click();
        QTRY_VERIFY(!window.Form.Sliding());
        QVERIFY(window.Form.Panel1->isVisible());
        ShownWindow designed(MainWindowSize);
        designed.Form.Button5->click();
        designed.Form.BitBtn1->click();
        QTRY_VERIFY(!designed.Form.Sliding());
        const QRect expected =
            RDesignLayout::Scaled(designed.Form.Panel1->geometry(), window.Form.Layout->Scale());
        QVERIFY(WithinAPixel(window.Form.Panel1->geometry(), expected));
    }

    // F11 goes full screen and back; Esc leaves it when no panel is open, and otherwise
    // closes the panel first.
    void F11AndEscape() {
        ShownWindow window(MainWindowSize);
        QTest::keyClick(&window.Form, Qt::Key_F11);
        QTRY_VERIFY(window.Form.isFullScreen());
        QTest::keyClick(&window.Form, Qt::Key_F11);
        QTRY_VERIFY(!window.Form.isFullScreen());

        QTest::keyClick(&window.Form, Qt::Key_F11);
        window.Form.Button5->click();
        window.Form.BitBtn1->click();
        QTRY_VERIFY(!window.Form.Sliding());
        QTest::keyClick(&window.Form, Qt::Key_Escape);
        QTRY_VERIFY(!window.Form.Sliding());
        QVERIFY(!window.Form.Panel1->isVisible());
        QVERIFY(window.Form.isFullScreen());
        QTest::keyClick(&window.Form, Qt::Key_Escape);
        QTRY_VERIFY(!window.Form.isFullScreen());
    }

    // The library computer's five tabs show side by side at every scale, without the
    // arrows a tab bar scrolls by when its tabs take more room than it has.
    void TheLibraryTabsAllShow_data() {
        QTest::addColumn<double>("scale");
        for (const double scale : {0.6, 0.78, 1.0, 1.5})
            QTest::addRow("at %.2f", scale) << scale;
    }
    void TheLibraryTabsAllShow() {
        QFETCH(double, scale);
        ShownWindow window(MainWindowSize * scale);
        QVERIFY(QTest::qWaitForWindowExposed(&window.Form));
        window.Form.Button5->click();
        window.Form.BitBtn5->click();
        QTRY_VERIFY(window.Form.Panel7->isVisible() && !window.Form.Sliding());
        const QTabBar* tabs = window.Form.PageControl1->tabBar();
        const int room = window.Form.PageControl1->width();
        const int end =
            tabs->mapTo(window.Form.PageControl1, tabs->tabRect(tabs->count() - 1).topRight()).x();
        QVERIFY2(end < room,
                 qPrintable(QStringLiteral("the last tab ends at %1 of %2").arg(end).arg(room)));
        for (const QToolButton* arrow : tabs->findChildren<QToolButton*>())
            QVERIFY(!arrow->isVisible());
    }

    // The window comes back at the size, place and state (maximized, full screen or both) it
    // was closed in, as long as that fits a screen; else as at the first start, as large
    // as fits. Leaving full screen goes back to the state before it.
    void TheWindowComesBackAsItWasLeft_data() {
        QTest::addColumn<QRect>("left");
        QTest::addColumn<Qt::WindowStates>("state");
        QTest::addColumn<bool>("restored");
        const QRect fits(40, 30, 600, 436);
        QTest::newRow("a place that fits") << fits << Qt::WindowStates() << true;
        QTest::newRow("maximized") << fits << Qt::WindowStates(Qt::WindowMaximized) << true;
        QTest::newRow("full screen") << fits << Qt::WindowStates(Qt::WindowFullScreen) << true;
        QTest::newRow("full screen from maximized")
            << fits << (Qt::WindowMaximized | Qt::WindowFullScreen) << true;
        QTest::newRow("larger than the screen now")
            << QRect(0, 0, 1500, 1090) << Qt::WindowStates() << false;
    }

    // A place as far out as an int reaches, from a damaged settings file, is not used, and
    // nothing overflows on the way (the sanitizers' build would stop).
    void AFarOffPlaceIsNotUsed() {
        QSettings settings(QStringLiteral("Quorvex"), QStringLiteral("Quorvex"));
        settings.clear();
        settings.setValue(QStringLiteral("window/place"),
                          QRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
        settings.sync();
        RGrowingDraws random{QuietGalaxy().List()};
        RRecordingSound sound;
        TForm1 form(random, sound);
        ShowMainWindow(form);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QSize available = form.screen()->availableGeometry().size();
        QCOMPARE(form.size(), LargestFit(available, form.windowHandle()->frameMargins()));
    }
    void TheWindowComesBackAsItWasLeft() {
        QFETCH(QRect, left);
        QFETCH(Qt::WindowStates, state);
        QFETCH(bool, restored);
        QSettings(QStringLiteral("Quorvex"), QStringLiteral("Quorvex")).clear();
        {
            ShownWindow window(left.size());
            window.Form.move(left.topLeft());
            if (state.testFlag(Qt::WindowMaximized)) {
                window.Form.showMaximized();
                QTRY_VERIFY(window.Form.isMaximized());
            }
            if (state.testFlag(Qt::WindowFullScreen))
                ToggleFullScreen(window.Form);
            QTRY_COMPARE(window.Form.windowState(), state);
            RememberMainWindow(window.Form);
        }
        RGrowingDraws random{QuietGalaxy().List()};
        RRecordingSound sound;
        TForm1 form(random, sound);
        ShowMainWindow(form);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(form.windowState(), state);
        const QSize available = form.screen()->availableGeometry().size();
        if (restored)
            QCOMPARE(form.normalGeometry().size(), left.size());
        else
            QCOMPARE(form.size(), LargestFit(available, form.windowHandle()->frameMargins()));
        if (state.testFlag(Qt::WindowFullScreen)) {
            QTest::keyClick(&form, Qt::Key_F11);
            QTRY_COMPARE(form.windowState(), state & ~Qt::WindowFullScreen);
        }
    }
};

QTEST_MAIN(WindowScaleTest)
#include "WindowScaleTest.moc"
