// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How large the main window starts on a screen: MainWindowSize's proportions, as large as fits
// the screen's available area with the window's real frame.
#include "ScreenFit.h"

#include <QTest>

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void TheLargestWindowThatFits_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::newRow("full HD with a panel, a title bar")
            << QSize(1920, 1040) << QMargins(1, 30, 1, 1);
        QTest::newRow("1366 x 768 with a panel") << QSize(1366, 736) << QMargins(1, 30, 1, 1);
        QTest::newRow("1366 x 768, no frame") << QSize(1366, 768) << QMargins();
        QTest::newRow("a netbook, 1024 x 600") << QSize(1024, 600) << QMargins(0, 37, 0, 0);
        QTest::newRow("tall and narrow, 800 x 1280") << QSize(800, 1280) << QMargins(4, 30, 4, 4);
        QTest::newRow("2560 x 1440") << QSize(2560, 1400) << QMargins(1, 30, 1, 1);
    }
    void TheLargestWindowThatFits() {
        QFETCH(QSize, available);
        QFETCH(QMargins, frame);
        const QSize client = LargestFit(available, frame);
        // The window with its frame lies inside the area...
        QVERIFY(client.grownBy(frame).width() <= available.width());
        QVERIFY(client.grownBy(frame).height() <= available.height());
        // ...in MainWindowSize's proportions, to the pixel...
        QVERIFY(qAbs(client.width() * MainWindowSize.height() -
                     client.height() * MainWindowSize.width()) <= MainWindowSize.width());
        // ...and no smaller than it must be: one side is used up to a pixel.
        QVERIFY(client.grownBy(frame).width() >= available.width() - 1 ||
                client.grownBy(frame).height() >= available.height() - 1);
    }

    // A screen too small even for the smallest scale still gets a window that can be read.
    void NeverBelowTheSmallestScale() {
        QCOMPARE(LargestFit(QSize(300, 200), QMargins()).width(),
                 int(MainWindowSize.width() * SmallestScale));
    }
};

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
