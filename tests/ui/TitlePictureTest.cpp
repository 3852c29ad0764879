// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The small title picture of the main window opens the title window, which a click on its
// own picture closes again.
#include "GameFixture.h"
#include "RecordingSound.h"
#include "TForm1.h"
#include "TForm6.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

class TitlePictureTest : public QObject {
    Q_OBJECT

private slots:
    void AClickOnTheTitlePictureShowsTheTitleWindow() {
        RGrowingDraws random{QuietGalaxy().List()};
        RRecordingSound sound;
        TForm1 form(random, sound);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QString version;
        bool modal = false;
        // The title window runs modally: it is looked at and clicked away from inside its loop.
        QTimer::singleShot(0, [&] {
            auto* title = qobject_cast<TForm6*>(QApplication::activeModalWidget());
            if (!title)
                return;
            modal = true;
            version = title->Label1->text();
            QTest::mouseClick(title->windowHandle(), Qt::LeftButton, {}, QPoint(400, 300));
        });
        const QPoint picture = form.Image1->mapTo(&form, form.Image1->rect().center());
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, picture);

        QVERIFY(modal);
        // This test's program file carries no version.
        QCOMPARE(version, QStringLiteral("Version 99.99.99.99"));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QTEST_MAIN(TitlePictureTest)
#include "TitlePictureTest.moc"
