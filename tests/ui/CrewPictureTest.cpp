// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CrewPicture.h"
#include "GameCodes.h"
#include "PaintCounter.h"
#include "Pictures.h"

#include <QTest>

namespace {

// Grabbing renders the widget off screen, so a box that was never shown can be compared too. Image
// equality includes the pixel format, so both sides of a comparison are brought to RGB32.
QImage Painted(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A new QImage of a given size has uninitialised pixels, so the fill is needed.
QImage Black(QSize size) {
    QImage black(size, QImage::Format_RGB32);
    black.fill(Qt::black);
    return black;
}

} // namespace

class CrewPictureTest : public QObject {
    Q_OBJECT

private slots:
    void blackUntilAPortraitIsShown();
    void showsEachCrewMembersPortraitUnchanged_data();
    void showsEachCrewMembersPortraitUnchanged();
    void portraitsDiffer();
    void showingRepaintsAtOnceAndClearingTurnsItBlack();
};

void CrewPictureTest::blackUntilAPortraitIsShown() {
    RCrewPictureBox box;
    box.resize(264, 287);
    QVERIFY(!box.CrewPictureShown);
    QCOMPARE(Painted(box), Black(box.size()));
}

void CrewPictureTest::showsEachCrewMembersPortraitUnchanged_data() {
    QTest::addColumn<int>("crew");
    QTest::addColumn<int>("portrait");

    QTest::newRow("captain") << Crew::Captain << 119;
    QTest::newRow("science officer TALMIR") << Crew::ScienceOfficer << 121;
    QTest::newRow("chief engineer BRODDEN") << Crew::ChiefEngineer << 120;
    QTest::newRow("helm officer OKIMA") << Crew::HelmOfficer << 116;
    QTest::newRow("communications officer NAVESH") << Crew::CommunicationsOfficer << 117;
    QTest::newRow("navigator VASSOV") << Crew::Navigator << 118;
}

void CrewPictureTest::showsEachCrewMembersPortraitUnchanged() {
    QFETCH(int, crew);
    QFETCH(int, portrait);
    RCrewPictureBox box;
    box.resize(264, 287);
    box.ShowCrewMember(crew);
    QVERIFY(box.CrewPictureShown);
    const QImage expected = PictureResource(portrait).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(box.CrewPicture.convertToFormat(QImage::Format_RGB32), expected);
    // Equality includes the size as well: a portrait that is scaled, or that leaves part of the
    // 264 by 287 box uncovered, fails here.
    QCOMPARE(Painted(box), expected);
}

// A portrait shown for the wrong officer would go unnoticed if two were alike.
void CrewPictureTest::portraitsDiffer() {
    // Starting b at a + 1 takes each pair once and no picture against itself: 15 pairs for the six
    // numbers 116 to 121, the same ones the portrait rows use.
    for (int a = 116; a <= 121; ++a)
        for (int b = a + 1; b <= 121; ++b)
            QVERIFY(PictureResource(a) != PictureResource(b));
}

void CrewPictureTest::showingRepaintsAtOnceAndClearingTurnsItBlack() {
    RCrewPictureBox box;
    box.resize(264, 287);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Delivers paints still pending from the first showing, which the counter would otherwise add
    // to its count.
    QCoreApplication::processEvents();
    PaintCounter counter;
    box.installEventFilter(&counter);

    box.ShowCrewMember(Crew::ChiefEngineer);
    // No events are processed after the call, so a repaint merely scheduled would leave the count
    // at 0.
    QCOMPARE(counter.Paints, 1);
    box.CrewPictureShown = false; // as when a command panel opens
    QCOMPARE(Painted(box), Black(box.size()));
}

QTEST_MAIN(CrewPictureTest)
#include "CrewPictureTest.moc"
