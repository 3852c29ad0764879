// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window under the Wayland compositors players run (GNOME's mutter and KDE
// Plasma's KWin, each nested in an X display the test sees the output through) and a
// headless Weston: it shows whole, title bar included, at the first start and the next; a
// mission starts and a command runs; the rating layer lies over it, see-through; and the
// window closes.
#include "GameFixture.h"
#include "RecordingSound.h"
#include "ScreenFit.h"
#include "TForm1.h"
#include "TForm5.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <memory>

namespace {

// The compositor's output as the player sees it, from the X display it is nested in; null
// under a headless compositor.
QImage Output() {
    const QByteArray display = qgetenv("QUORVEX_OUTPUT_DISPLAY");
    if (display.isEmpty())
        return {};
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
        xcb_connect(display.constData(), nullptr), xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return {};
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;
    const std::unique_ptr<xcb_get_image_reply_t, void (*)(void*)> image(
        xcb_get_image_reply(connection.get(),
                            xcb_get_image(connection.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root,
                                          0, 0, width, height, ~0u),
                            nullptr),
        free);
    if (!image || xcb_get_image_data_length(image.get()) < width * height * 4)
        return {};
    return QImage(xcb_get_image_data(image.get()), width, height, QImage::Format_RGB32).copy();
}

// The output once the compositor has drawn it: the same in two looks a moment apart.
QImage SettledOutput() {
    QImage last = Output();
    for (int look = 0; look < 20 && !last.isNull(); ++look) {
        QTest::qWait(250);
        QImage next = Output();
        if (next == last)
            break;
        last = std::move(next);
    }
    return last;
}

// Whether each edge of the output shows what it showed without the window, to a shade (a
// compositor may draw its background a little differently each time): a window that
// reaches past an edge leaves a part of itself on it.
bool EdgesAsBefore(const QImage& without, const QImage& with) {
    if (with.size() != without.size())
        return false;
    const auto same = [&](int x, int y) {
        const QRgb a = with.pixel(x, y);
        const QRgb b = without.pixel(x, y);
        return qAbs(qRed(a) - qRed(b)) <= 8 && qAbs(qGreen(a) - qGreen(b)) <= 8 &&
               qAbs(qBlue(a) - qBlue(b)) <= 8;
    };
    const int right = with.width() - 1;
    const int bottom = with.height() - 1;
    for (int x = 0; x <= right; ++x)
        if (!same(x, 0) || !same(x, bottom))
            return false;
    for (int y = 0; y <= bottom; ++y)
        if (!same(0, y) || !same(right, y))
            return false;
    return true;
}

// The share of the pixels white in before that the layer darkens to 55 of 255 in after, as
// a see-through layer of 200 of 255 lying exactly over the window does.
double DarkenedShareOfWhite(const QImage& before, const QImage& after) {
    int white = 0;
    int darkened = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            if ((before.pixel(x, y) & 0xffffff) != 0xffffff)
                continue;
            ++white;
            darkened += qAbs(qGray(after.pixel(x, y)) - 55) <= 4;
        }
    return white > 0 ? double(darkened) / white : 0;
}

} // namespace

class WaylandWindowTest : public QObject {
    Q_OBJECT

private slots:
    void TheWindowShowsWholeAndPlays() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        // As at the first start: no place remembered; then as at the next start.
        QSettings(QStringLiteral("Quorvex"), QStringLiteral("Quorvex")).clear();
        for (const bool firstStart : {true, false}) {
            RGrowingDraws random{QuietGalaxy().List()};
            random.Add(QuietEntry());
            RRecordingSound sound;
            TForm1 form(random, sound);
            form.SlideStepMilliseconds = 0;
            const QImage desktop = SettledOutput();
            ShowMainWindow(form);
            QVERIFY(QTest::qWaitForWindowExposed(&form));

            // The window and its frame, drawn by the window or by a compositor that does
            // not say how large it is, fit the output with room for the desktop's panels,
            // which the game cannot see either; and the window is as large as it can be
            // within that.
            const QSize output = form.screen()->geometry().size();
            const QSize room = RoomOn(*form.screen()).size();
            const QSize framed = form.size().grownBy(FrameOf(form));
            qInfo("the window: %d x %d, with its frame %d x %d, on %d x %d", form.width(),
                  form.height(), framed.width(), framed.height(), output.width(), output.height());
            QVERIFY(output.height() - form.height() >= 80);
            QVERIFY(framed.width() <= room.width() && framed.height() <= room.height());
            QVERIFY(framed.width() >= room.width() - 1 || framed.height() >= room.height() - 1);
            // As the player sees it: the compositor has placed the window with its title bar
            // wholly on the output.
            const QImage seen = SettledOutput();
            if (!seen.isNull()) {
                seen.save(QStringLiteral("wayland-window-%1-%2.png")
                              .arg(qEnvironmentVariable("QUORVEX_DESKTOP"))
                              .arg(firstStart ? 1 : 2));
                QVERIFY(EdgesAsBefore(desktop, seen));
            }
            if (!firstStart)
                break;

            // A headless compositor has no keyboard (a key sent to Qt then crashes it in its
            // input method): the command runs by clicks, sent to the controls themselves.
            QTest::mouseClick(form.Button5, Qt::LeftButton);
            QVERIFY(form.Game->Stardate > 0);
            QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
            QTRY_VERIFY(form.Panel4->isVisible() && !form.Sliding());
            form.LabeledEdit3->setText(QStringLiteral("300"));
            QTest::mouseClick(form.Button2, Qt::LeftButton);
            QCOMPARE(form.Game->Shields, 300.0);

            // The rating layer covers the window exactly, and the window shows through it.
            // The panel has slid shut first, and the layer is looked at until it has shown:
            // each step of a slide under it draws the whole window again, which takes long in
            // a build with sanitizers.
            QTRY_VERIFY_WITH_TIMEOUT(!form.Sliding(), 10000);
            QTest::qWait(500);
            const QImage before = Output();
            TForm5 layer(*form.Game, sound.Cues(), form);
            layer.show();
            layer.Timer1->stop();
            QCOMPARE(layer.geometry(), form.rect());
            if (!before.isNull()) {
                double share = 0;
                QTRY_VERIFY_WITH_TIMEOUT((share = DarkenedShareOfWhite(before, Output())) > 0.9,
                                         10000);
                qInfo("%.0f %% of the window's white pixels show through the layer", share * 100);
            }
            layer.close();

            QVERIFY(form.close());
            QVERIFY(!form.isVisible());
        }
    }
};

QTEST_MAIN(WaylandWindowTest)
#include "WaylandWindowTest.moc"
