// How much the main window shrinks to fit a screen's available area.
#include "ScreenFit.h"

#include <QTest>

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void TheWindowWithItsFrameFits_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("full HD with a panel") << QSize(1920, 1040) << false;
        QTest::newRow("1280 x 800, no panel") << QSize(1280, 800) << false;
        QTest::newRow("1366 x 768 with a 32-pixel panel") << QSize(1366, 736) << true;
        QTest::newRow("1366 x 768, no panel") << QSize(1366, 768) << true;
        QTest::newRow("a netbook, 1024 x 600") << QSize(1024, 600) << true;
        QTest::newRow("tall and narrow, 800 x 1280") << QSize(800, 1280) << true;
    }
    void TheWindowWithItsFrameFits() {
        QFETCH(QSize, available);
        QFETCH(bool, shrinks);
        const double factor = FitFactor(MainWindowSize, available);
        QCOMPARE(factor < 1.0, shrinks);
        // Scaled, the window and a title bar of 40 pixels lie inside the area.
        QVERIFY(MainWindowSize.width() * factor <= available.width());
        QVERIFY(MainWindowSize.height() * factor + 40 <= available.height());
        // ...and no smaller than it must be: one side is nearly used up.
        if (shrinks)
            QVERIFY(MainWindowSize.width() * factor > available.width() - 60 ||
                    MainWindowSize.height() * factor > available.height() - 60);
    }
};

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
