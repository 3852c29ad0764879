// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window under a Wayland compositor (a headless Weston): it shows whole, with the
// frame the compositor's clients draw themselves, a mission starts and a command runs,
// and the window closes.
#include "GameFixture.h"
#include "RecordingSound.h"
#include "ScreenFit.h"
#include "TForm1.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QWindow>

class WaylandWindowTest : public QObject {
    Q_OBJECT

private slots:
    void TheWindowShowsWholeAndPlays() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        // As at the first start: no place remembered.
        QSettings(QStringLiteral("Quorvex"), QStringLiteral("Quorvex")).clear();
        RGrowingDraws random{QuietGalaxy().List()};
        random.Add(QuietEntry());
        RRecordingSound sound;
        TForm1 form(random, sound);
        form.SlideStepMilliseconds = 0;
        ShowMainWindow(form);
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // The window and the frame it draws fit the output, as large as they can be.
        const QSize available = form.screen()->availableGeometry().size();
        const QSize framed = form.size().grownBy(form.windowHandle()->frameMargins());
        qInfo("the window: %d x %d, with its frame %d x %d, on %d x %d", form.width(),
              form.height(), framed.width(), framed.height(), available.width(),
              available.height());
        QVERIFY(framed.width() <= available.width() && framed.height() <= available.height());
        QVERIFY(framed.width() >= available.width() - 1 ||
                framed.height() >= available.height() - 1);

        // A headless compositor has no keyboard (a key sent to Qt then crashes it in its
        // input method): the command runs by clicks, sent to the controls themselves.
        QTest::mouseClick(form.Button5, Qt::LeftButton);
        QVERIFY(form.Game->Stardate > 0);
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
        QTRY_VERIFY(form.Panel4->isVisible() && !form.Sliding());
        form.LabeledEdit3->setText(QStringLiteral("300"));
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QCOMPARE(form.Game->Shields, 300.0);

        QVERIFY(form.close());
        QVERIFY(!form.isVisible());
    }
};

QTEST_MAIN(WaylandWindowTest)
#include "WaylandWindowTest.moc"
