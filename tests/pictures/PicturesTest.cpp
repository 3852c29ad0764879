// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"
#include "Application.h"
#include "KeyedPicture.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QTest>

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb StarKey = 0xFF232323;
constexpr QRgb Red = 0xFFFF0000;

QRgb BottomLeft(const QImage& picture) {
    return picture.pixel(0, picture.height() - 1);
}

// Whether this process has loaded any of Qt's image format plugins.
bool ImagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return !maps.open(QIODevice::ReadOnly) || maps.readAll().contains("/imageformats/");
}

QImage Filled(QRgb colour) {
    QImage picture(128, 128, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureLoadsAtItsSize_data();
    void everyPictureLoadsAtItsSize();
    void numberedPicturesLoadByNumber();
    void picturesAndIconLoadWithoutImagePlugins();
    void keyedPicturesHaveHardEdgesOnTheirKey_data();
    void keyedPicturesHaveHardEdgesOnTheirKey();
    void unkeyedStretchBlendsSmoothly();
    void keyedStretchNeverBlendsSubjectAndKey();
    void keyedStretchKeepsTheKeyAtTheBottomLeft();
};

void PicturesTest::everyPictureLoadsAtItsSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("alpha");

    for (int number = 101; number <= 115; ++number)
        QTest::addRow("%d", number) << QString::number(number) << QSize(128, 128) << false;
    for (int number = 116; number <= 121; ++number)
        QTest::addRow("%d", number) << QString::number(number) << QSize(264, 287) << false;
    QTest::newRow("BITBTN1") << "BITBTN1" << QSize(20, 20) << true;
    QTest::newRow("BITBTN2") << "BITBTN2" << QSize(20, 20) << true;
    QTest::newRow("TITLE_SMALL") << "TITLE_SMALL" << QSize(240, 80) << false;
    QTest::newRow("TITLE_LARGE") << "TITLE_LARGE" << QSize(800, 600) << false;
}

void PicturesTest::everyPictureLoadsAtItsSize() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, alpha);
    const QImage picture = PictureResource(name);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.hasAlphaChannel(), alpha);
}

void PicturesTest::numberedPicturesLoadByNumber() {
    QCOMPARE(PictureResource(104), PictureResource(QStringLiteral("104")));
    QVERIFY(PictureResource(104) != PictureResource(103));
    QVERIFY(PictureResource(100).isNull());
}

// Each picture is read in the format it is stored in, and so is every size of the icon:
// a reader left to guess loads every image plugin installed, which costs the start time
// and memory.
void PicturesTest::picturesAndIconLoadWithoutImagePlugins() {
    QVERIFY(!PictureResource(QStringLiteral("TITLE_SMALL")).isNull());
    QVERIFY(!PictureResource(QStringLiteral("BITBTN1")).isNull());
    SetUpApplication(*qApp);
    ShowProgramIcon();
    QCOMPARE(QApplication::windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    QVERIFY(!ImagePluginLoaded());
}

// The source itself and the picture stretched to sectors of several sizes: the key fills
// the border and the bottom-left pixel exactly, and nothing lies between key and subject.
void PicturesTest::keyedPicturesHaveHardEdgesOnTheirKey_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QRgb>("key");
    QTest::addColumn<QSize>("size");

    const std::pair<int, QRgb> pictures[] = {
        {103, White}, {104, White}, {105, White}, {106, StarKey}};
    const QSize sizes[] = {{128, 128}, {53, 53}, {40, 40}, {64, 64}, {97, 97}, {60, 45}};
    for (auto [number, key] : pictures)
        for (QSize size : sizes)
            QTest::addRow("%d at %dx%d", number, size.width(), size.height())
                << number << key << size;
}

void PicturesTest::keyedPicturesHaveHardEdgesOnTheirKey() {
    QFETCH(int, number);
    QFETCH(QRgb, key);
    QFETCH(QSize, size);
    const QImage source = PictureResource(number);
    const QImage picture = size == source.size() ? source : StretchToSector(source, size, true);
    QCOMPARE(picture.size(), size);
    QCOMPARE(BottomLeft(picture), key);

    const QString fault = KeyedPictureFault(picture, key);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// A fine checkerboard stretched to less than half its size comes out an even grey.
void PicturesTest::unkeyedStretchBlendsSmoothly() {
    QImage board(128, 128, QImage::Format_RGB32);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            board.setPixel(x, y, (x + y) % 2 ? White : 0xFF000000);
    const QImage stretched = StretchToSector(board, QSize(53, 53), false);
    QCOMPARE(stretched.size(), QSize(53, 53));
    QVERIFY(!stretched.hasAlphaChannel());
    for (int y = 0; y < 53; ++y)
        for (int x = 0; x < 53; ++x) {
            const QRgb pixel = stretched.pixel(x, y);
            QVERIFY2(qRed(pixel) > 100 && qRed(pixel) < 155,
                     qPrintable(QString::number(pixel, 16)));
            QCOMPARE(qGreen(pixel), qRed(pixel));
        }
}

// A red disc with a thin red line on white: every stretched pixel is exactly red or exactly
// white, whatever the scale does to the edges.
void PicturesTest::keyedStretchNeverBlendsSubjectAndKey() {
    QImage source = Filled(White);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            if ((x - 64) * (x - 64) + (y - 60) * (y - 60) < 40 * 40 || x == 20)
                source.setPixel(x, y, Red);
    for (QSize size : {QSize(53, 53), QSize(33, 71)}) {
        const QImage stretched = StretchToSector(source, size, true);
        int red = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb pixel = stretched.pixel(x, y);
                QVERIFY2(pixel == White || pixel == Red, qPrintable(QString::number(pixel, 16)));
                red += pixel == Red;
            }
        QVERIFY(red > 0);
        QCOMPARE(stretched.pixel(size.width() / 2, 60 * size.height() / 128), Red);
        QCOMPARE(BottomLeft(stretched), White);
    }
}

// Only the corner pixel itself is key: stretched, the corner would be mostly subject.
void PicturesTest::keyedStretchKeepsTheKeyAtTheBottomLeft() {
    QImage source = Filled(Red);
    source.setPixel(0, 127, White);
    const QImage stretched = StretchToSector(source, QSize(53, 53), true);
    QCOMPARE(BottomLeft(stretched), White);
    QCOMPARE(stretched.pixel(1, 52), Red);
    QCOMPARE(stretched.pixel(0, 51), Red);
}

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
