// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window moved between two screens of different device pixel ratios: its character-cell
// screen, crew portrait, sector view and title picture are drawn anew for the ratio of the
// screen they are on. ctest gives the offscreen platform the two screens of
// TwoScreens.json: "plain" at ratio 1 and "dense" at ratio 2.
#include "CrewPicture.h"
#include "DeviceDetail.h"
#include "Pictures.h"
#include "RQVScreen.h"
#include "SectorView.h"
#include "SharpPicture.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

// One of each kind of drawing, side by side in one window.
struct Window {
    QWidget Top;
    RQVScreen Screen{&Top, ScreenFont, 20, 3, 16, 0, 2};
    RCrewPictureBox Crew{&Top};
    RSectorView Sectors{&Top};
    QLabel Title{&Top};
    QuadrantTable<int> Codes{};
    double Shields = 1000;

    Window() {
        Top.resize(900, 600);
        Screen.move(0, 0);
        Crew.setGeometry(300, 0, 264, 287);
        Sectors.setGeometry(0, 300, 240, 240);
        Title.setGeometry(600, 0, 240, 80);
        ShowSharpPicture(&Title, QStringLiteral("TITLE_SMALL"));
        Screen.WriteLine(QStringLiteral("QUADRANT 4,4"), Colours::White, true);
        Crew.ShowCrewMember(Crew::HelmOfficer);
        Codes[2][2] = SectorContents::Ship;
        Codes[5][6] = SectorContents::Star;
        Sectors.Codes = &Codes;
        Sectors.Shields = &Shields;
        Sectors.Shown = true;
        Sectors.PreparePictures();
        Top.show();
    }

    void MoveTo(const QString& name) {
        QScreen* target = nullptr;
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->name() == name)
                target = screen;
        QVERIFY(target);
        Top.windowHandle()->setScreen(target);
        Top.move(target->geometry().topLeft() + QPoint(10, 10));
        QCoreApplication::processEvents();
    }

    // What each shows after painting, at the ratio of the screen it is on.
    std::vector<QImage> Painted() {
        return {Plain(Screen.grab().toImage()), Plain(Crew.grab().toImage()),
                Plain(Sectors.grab().toImage()), Plain(Title.grab().toImage())};
    }
};

} // namespace

class ScreenChangeTest : public QObject {
    Q_OBJECT

private slots:
    void drawingsFollowTheScreensRatio() {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        Window window;
        window.MoveTo(QStringLiteral("plain"));
        QCOMPARE(window.Top.devicePixelRatioF(), 1.0);
        const std::vector<QImage> plain = window.Painted();

        window.MoveTo(QStringLiteral("dense"));
        QCOMPARE(window.Top.devicePixelRatioF(), 2.0);
        const std::vector<QImage> dense = window.Painted();
        for (std::size_t i = 0; i < plain.size(); ++i)
            QCOMPARE(dense[i].size(), plain[i].size() * 2);
        // Drawn anew, not the 1x drawings enlarged.
        QCOMPARE(window.Screen.Picture().size(), window.Screen.size() * 2);
        QCOMPARE(window.Crew.CrewPicture.devicePixelRatio(), 2.0);
        QCOMPARE(window.Sectors.SectorPictures[1].size(), QSize(60, 60));
        QCOMPARE(Plain(window.Crew.CrewPicture), dense[1]);
        QCOMPARE(dense[3], Plain(PictureForRatio(QStringLiteral("TITLE_SMALL"), 2)));

        // Back on the plain screen every drawing is again exactly what it was.
        window.MoveTo(QStringLiteral("plain"));
        QCOMPARE(window.Painted(), plain);
        QCOMPARE(window.Crew.CrewPicture, PictureResource(116));
    }
};

QTEST_MAIN(ScreenChangeTest)
#include "ScreenChangeTest.moc"
