// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures drawn in device pixels: crew portraits, title pictures, button glyphs and
// the sector view with its pictures, glow and hatch. ctest runs this at ratio 1 and again
// with QT_SCALE_FACTOR at 2, 1.5 and 0.8; the checks of detail finer than a 1x picture
// enlarged run at ratio 2.
#include "CrewPicture.h"
#include "DeviceDetail.h"
#include "GameCodes.h"
#include "KeyedPicture.h"
#include "PictureIconEngine.h"
#include "Pictures.h"
#include "SectorView.h"
#include "SharpPicture.h"

#include <QLabel>
#include <QTest>

#include <cstdlib>

namespace {

// The ratio widgets are drawn at; the application's own is never below 1.
qreal Ratio() {
    return QWidget().devicePixelRatioF();
}

QImage Grab(QWidget& widget) {
    return Plain(widget.grab().toImage());
}

QSize DeviceSize(QSize size, qreal ratio) {
    return (QSizeF(size) * ratio).toSize();
}

// The mean distance, per channel, between a picture in device pixels and the stored 1x
// picture, the larger of the two smoothly brought to the size of the other: small when
// both show the same drawing.
double MeanDifference(const QImage& device, const QImage& stored) {
    QImage a = Plain(device);
    QImage b = Plain(stored);
    if (a.width() > b.width())
        a = a.scaled(b.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    else
        b = b.scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(a.pixel(x, y)) - qRed(b.pixel(x, y))) +
                   std::abs(qGreen(a.pixel(x, y)) - qGreen(b.pixel(x, y))) +
                   std::abs(qBlue(a.pixel(x, y)) - qBlue(b.pixel(x, y)));
    return sum / (3.0 * a.width() * a.height());
}
constexpr double SameDrawing = 12;

// At ratio 2: detail no 1x picture enlarged could show, and not the stored one enlarged.
void CheckSharp(const QImage& device, const QImage& stored) {
    if (Ratio() != 2)
        return;
    QVERIFY(HasDeviceDetail(device));
    QVERIFY(Plain(device) != Enlarged(stored));
}

} // namespace

class HighDensityPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void crewPortraitsFillTheDevicePixels_data();
    void crewPortraitsFillTheDevicePixels();
    void titlePicturesFillTheDevicePixels_data();
    void titlePicturesFillTheDevicePixels();
    void buttonGlyphsHaveAPictureForTheRatio();
    void sectorPicturesFillTheDevicePixels();
    void keyedPicturesKeepAnExactKeyAtEveryRatio_data();
    void keyedPicturesKeepAnExactKeyAtEveryRatio();
    void sectorViewDrawsInDevicePixels();
};

void HighDensityPicturesTest::crewPortraitsFillTheDevicePixels_data() {
    QTest::addColumn<int>("crew");
    QTest::addColumn<int>("portrait");
    QTest::newRow("captain") << Crew::Captain << 119;
    QTest::newRow("chief engineer") << Crew::ChiefEngineer << 120;
    QTest::newRow("navigator") << Crew::Navigator << 118;
}

void HighDensityPicturesTest::crewPortraitsFillTheDevicePixels() {
    QFETCH(int, crew);
    QFETCH(int, portrait);
    RCrewPictureBox box;
    box.resize(264, 287);
    box.ShowCrewMember(crew);
    const QImage stored = PictureResource(portrait);
    QCOMPARE(box.CrewPicture.size(), DeviceSize(stored.size(), Ratio()));
    const QImage grabbed = Grab(box);
    QCOMPARE(grabbed, Plain(box.CrewPicture));
    QVERIFY2(MeanDifference(grabbed, stored) < SameDrawing,
             qPrintable(QString::number(MeanDifference(grabbed, stored))));
    CheckSharp(grabbed, stored);
}

void HighDensityPicturesTest::titlePicturesFillTheDevicePixels_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("main window") << "TITLE_SMALL";
    QTest::newRow("title window") << "TITLE_LARGE";
}

void HighDensityPicturesTest::titlePicturesFillTheDevicePixels() {
    QFETCH(QString, name);
    const QImage stored = PictureResource(name);
    QLabel label;
    label.resize(stored.size());
    ShowSharpPicture(&label, name);
    const QImage grabbed = Grab(label);
    QCOMPARE(grabbed.size(), DeviceSize(stored.size(), Ratio()));
    QCOMPARE(grabbed, Plain(PictureForRatio(name, label.devicePixelRatioF())));
    QVERIFY(MeanDifference(grabbed, stored) < SameDrawing);
    CheckSharp(grabbed, stored);
}

// Below ratio 1 the stored glyph serves, shrunk as it is painted.
void HighDensityPicturesTest::buttonGlyphsHaveAPictureForTheRatio() {
    for (const QString& name : {QStringLiteral("BITBTN1"), QStringLiteral("BITBTN2")}) {
        const QImage stored = PictureResource(name);
        const QImage shown = PictureIcon(name).pixmap(stored.size(), Ratio()).toImage();
        QCOMPARE(shown.size(), DeviceSize(stored.size(), std::max(Ratio(), 1.0)));
        CheckSharp(shown, stored);
    }
}

void HighDensityPicturesTest::sectorPicturesFillTheDevicePixels() {
    RSectorView view;
    view.resize(424, 424);
    view.PreparePictures();
    const QSize device = DeviceSize(view.size(), Ratio());
    const QSize sector(device.width() / 8, device.height() / 8);
    for (const QImage& picture : view.SectorPictures)
        QCOMPARE(picture.size(), sector);
    for (const QImage& picture : view.ExplosionPictures)
        QCOMPARE(picture.size(), sector);
    const int numbers[] = {102, 103, 104, 105, 106, 101};
    const bool keyed[] = {false, true, true, true, true, false};
    for (std::size_t i = 0; i < std::size(numbers); ++i) {
        const QImage oneX = StretchToSector(PictureResource(numbers[i]), QSize(53, 53), keyed[i]);
        QVERIFY2(MeanDifference(view.SectorPictures[i], oneX) < SameDrawing,
                 qPrintable(QStringLiteral("%1: %2")
                                .arg(numbers[i])
                                .arg(MeanDifference(view.SectorPictures[i], oneX))));
        CheckSharp(view.SectorPictures[i], oneX);
    }
}

// Drawn for any ratio, a keyed picture has the key at its bottom-left pixel and keeps
// hard edges on it.
void HighDensityPicturesTest::keyedPicturesKeepAnExactKeyAtEveryRatio_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<qreal>("ratio");
    for (int number : {103, 104, 105, 106})
        for (qreal ratio : {0.8, 1.25, 1.5, 2.0, 3.0})
            QTest::addRow("%d at %.2f", number, ratio) << number << ratio;
}

void HighDensityPicturesTest::keyedPicturesKeepAnExactKeyAtEveryRatio() {
    QFETCH(int, number);
    QFETCH(qreal, ratio);
    const QImage stored = PictureResource(number);
    const QRgb key = stored.pixel(0, stored.height() - 1);
    const QSize size = DeviceSize(QSize(53, 53), ratio);
    const QImage picture = SectorPicture(number, size, true, ratio);
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.pixel(0, size.height() - 1), key);
    const QString fault = KeyedPictureFault(picture, key);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The view as shown: the ship in its glow, an enemy, a starbase, a star, an explosion,
// then the same out of order.
void HighDensityPicturesTest::sectorViewDrawsInDevicePixels() {
    QuadrantTable<int> codes{};
    codes[1][1] = SectorContents::Ship;
    codes[2][5] = SectorContents::Gressik;
    codes[4][3] = SectorContents::Starbase;
    codes[6][6] = SectorContents::Star;
    codes[7][0] = SectorContents::FirstExplosionFrame + 2;
    double shields = 1200;
    RSectorView view;
    view.resize(424, 424);
    view.PreparePictures();
    view.Codes = &codes;
    view.Shields = &shields;
    view.Shown = true;
    const QImage working = Grab(view);
    QCOMPARE(working.size(), DeviceSize(view.size(), Ratio()));
    const QSize sector(working.width() / 8, working.height() / 8);
    const auto sectorAt = [&](const QImage& picture, int row, int column) {
        return picture.copy(
            QRect(QPoint(working.width() * column / 8, working.height() * row / 8), sector));
    };
    // The ship's sector: the glow coloured by the shields with the ship keyed over it.
    const QImage ship = sectorAt(working, 1, 1);
    QVERIFY(ship != Plain(view.SectorPictures[SectorContents::Ship]));
    CheckSharp(ship, sectorAt(working, 1, 1).scaled(sector / 2));
    view.DeactivateSectorView();
    const QImage hatched = Grab(view);
    QCOMPARE(hatched.size(), working.size());
    // The empty sector between: the hatch alone, in lines of device pixels.
    CheckSharp(sectorAt(hatched, 0, 4), sectorAt(hatched, 0, 4).scaled(sector / 2));
}

QTEST_MAIN(HighDensityPicturesTest)
#include "HighDensityPicturesTest.moc"
