// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SectorView.h"
#include "DrawingRatio.h"
#include "PaintCounter.h"
#include "Pictures.h"
#include "ScreenReader.h"

#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// Renders the sector view off screen and compares it pixel by pixel with a function giving the
// colour expected at each place. A fixture owns the codes and the shield value, and the view reads
// both through pointers, so a test changes the fixture and grabs again to see the effect. Expected
// pictures come from the same picture function at the view's own size and ratio, or from the
// view's prepared pictures. Later tests leave the pixels aside: they count repaints, then compare
// the view's accessible text and the events sent to a screen reader.
constexpr QRgb Black = 0xFF000000;

// What the out-of-order overlay XORs into pixel (x, y): red on the hatch lines, else white.
QRgb Hatch(int x, int y) {
    // The difference may be negative, which does no harm as it is only compared with 0; the sum
    // never is for pixels of a picture. Pixel (0, 0) is on a line by the first test and (3, 4) by
    // the second, while (1, 0) is on neither. The alpha byte stays 0, so XORing keeps a pixel
    // opaque.
    const bool line = (x - y) % 8 == 0 || (x + y) % 8 == 7;
    return line ? 0x00FF0000 : 0x00FFFFFF;
}

QImage Painted(QWidget& widget) {
    // grab() renders the widget even when no window is on the screen. In RGB32 each pixel reads
    // back with alpha 0xFF, which is why the expected colours here must be opaque too.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The first pixel of the area where painted differs from expected(x, y), or an empty text.
QString FirstMismatch(const QImage& painted, const QRect& area,
                      const std::function<QRgb(int, int)>& expected) {
    // QRect's bottom() and right() are the last row and column inside the area, hence <=. While
    // the pixels match, expected runs exactly once for each, in reading order, so a caller may
    // count things inside it. At a mismatch it runs a second time for the message and the scan
    // stops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (painted.pixel(x, y) != expected(x, y))
                return QStringLiteral("pixel %1,%2 is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(painted.pixel(x, y), 8, 16)
                    .arg(expected(x, y), 8, 16);
    return {};
}

// A view of the given side with its pictures, showing Codes and Shields.
struct ViewFixture {
    // The default side gives sectors of 424 / 8 = 53 pixels with nothing left over. Other sides
    // show how the view deals with a remainder.
    explicit ViewFixture(int side = 424) {
        View.resize(side, side);
        // Comes after the resize, because the pictures are expected to be one sector in size.
        View.PreparePictures();
        // The view gets the addresses of the fixture's own members, so what a test writes to Codes
        // or Shields is there at the next paint with nothing to set again.
        View.Codes = &Codes;
        View.Shields = &Shields;
        View.Shown = true;
    }

    // Row and column count from 0 here. Multiplying before dividing spreads a remainder over the
    // view: with a side of 430, column 7 starts at 430 * 7 / 8 = 376, not at 7 * 53 = 371, and is
    // 53 wide, so the last pixel column, 429, belongs to no sector.
    QRect Sector(int row, int column) const {
        return QRect(View.width() * column / 8, View.height() * row / 8, View.width() / 8,
                     View.height() / 8);
    }

    // Picture number as the view should draw it in one of its sectors.
    QImage Picture(int number, bool keyed) {
        // The size of sector 0, 0 serves for all, as position does not enter into it.
        return SectorPicture(number, Sector(0, 0).size(), keyed, DrawingRatio(View))
            .convertToFormat(QImage::Format_RGB32);
    }

    // Codes and Shields are declared before View and so outlive it, which keeps the view's
    // pointers valid until it is gone.
    QuadrantTable<int> Codes{};
    double Shields = 0;
    RSectorView View;
};

// Sets the code of sector row, column, both counted from 1 as the game reports them.
void Place(QuadrantTable<int>& codes, int row, int column, int code) {
    // Row 4, column 5 goes to codes[3][4]. Tests that index Codes directly count from 0 instead,
    // so the two ways must not be mixed up.
    codes[row - 1][column - 1] = code;
}

// What a screen reader reads of the view: its value, and all of its text.
QString ValueOf(QWidget& widget) {
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Value);
}
QString TextOf(QWidget& widget) {
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(&widget)->textInterface();
    // A view without a text interface yields a text that no row expects, so it fails the
    // comparison instead of passing for an empty quadrant.
    return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text)");
}

// Every pixel of the view black except inside the sector, where expected(x, y) holds with
// (x, y) relative to the sector.
QString CheckSector(ViewFixture& fixture, int row, int column,
                    const std::function<QRgb(int, int)>& expected) {
    const QImage painted = Painted(fixture.View);
    const QRect sector = fixture.Sector(row, column);
    // Checks the whole view, not just the sector, so anything drawn over the sector's edge is
    // found as well. In a view of side 424, sector 6, 1 starts at (53, 318), and pixel (60, 320)
    // is looked up as (7, 2).
    return FirstMismatch(painted, painted.rect(), [&](int x, int y) {
        return sector.contains(x, y) ? expected(x - sector.left(), y - sector.top()) : Black;
    });
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once for each
// row added there. The tests build a new fixture in each run, so no codes or shields carry over
// from one row to the next.
class SectorViewTest : public QObject {
    Q_OBJECT

private slots:
    void picturesAreOneSectorEach();
    void paintsNothingUntilShownAndLinked_data();
    void paintsNothingUntilShownAndLinked();
    void emptyAndUnknownCodesStayBlack_data();
    void emptyAndUnknownCodesStayBlack();
    void shipGlowFollowsTheShields_data();
    void shipGlowFollowsTheShields();
    void keyedPicturesLeaveTheirKeyOut_data();
    void keyedPicturesLeaveTheirKeyOut();
    void torpedoAndExplosionFramesAreOredIn_data();
    void torpedoAndExplosionFramesAreOredIn();
    void outOfOrderHatchCoversTheWholeBox();
    void activateAndDeactivateRepaintAtOnce();
    void readsWhatStandsWhere_data();
    void readsWhatStandsWhere();
    void aReaderHearsWhatChanged();
};

void SectorViewTest::picturesAreOneSectorEach() {
    // The sides cover an even split, 424 / 8 = 53, one with a remainder, 430 / 8 = 53 with 6 left
    // over, and a small view, 200 / 8 = 25.
    for (int side : {424, 430, 200}) {
        ViewFixture fixture(side);
        for (const QImage& picture : fixture.View.SectorPictures)
            QCOMPARE(picture.size(), QSize(side / 8, side / 8));
        for (const QImage& picture : fixture.View.ExplosionPictures)
            QCOMPARE(picture.size(), QSize(side / 8, side / 8));
    }
}

// Each row takes away just one of the three things the view needs, so a paint that ignores that
// one shows up by itself.
void SectorViewTest::paintsNothingUntilShownAndLinked_data() {
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("codes");
    QTest::addColumn<bool>("shields");

    QTest::newRow("not shown") << false << true << true;
    QTest::newRow("no codes") << true << false << true;
    QTest::newRow("no shields") << true << true << false;
}

// The window's own colour shows through, not even a black background.
void SectorViewTest::paintsNothingUntilShownAndLinked() {
    QFETCH(bool, shown);
    QFETCH(bool, codes);
    QFETCH(bool, shields);
    constexpr QRgb WindowColour = 0xFF2A7F3C;
    QWidget window;
    window.resize(500, 500);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(WindowColour));
    window.setPalette(palette);
    ViewFixture fixture;
    // The window becomes the view's parent, and a parent deletes its children. The view is a
    // member of the fixture, so the fixture has to be declared after the window: it is then
    // destroyed first and takes the view out of the window in time.
    fixture.View.setParent(&window);
    fixture.View.move(30, 40);
    // Ships in every sector, strong shields and the out-of-order state give the view something to
    // draw everywhere, so a paint that should not happen cannot go unnoticed.
    for (auto& row : fixture.Codes)
        row.fill(SectorContents::Ship);
    fixture.Shields = 2000;
    fixture.View.Shown = shown;
    fixture.View.Codes = codes ? &fixture.Codes : nullptr;
    fixture.View.Shields = shields ? &fixture.Shields : nullptr;
    fixture.View.Working = false;

    // geometry() is in the window's coordinates, as the grabbed picture is. The view at (30, 40)
    // with side 424 ends at (453, 463), inside the window of 500 x 500.
    const QString mismatch = FirstMismatch(Painted(window), fixture.View.geometry(),
                                           [](int, int) { return WindowColour; });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void SectorViewTest::emptyAndUnknownCodesStayBlack_data() {
    QTest::addColumn<int>("code");
    // The codes next to the torpedo and to both ends of the explosion frames catch a range check
    // that is off by one; -1 and 99 lie far outside.
    for (int code : {SectorContents::Empty, SectorContents::Torpedo + 1, 7, 8, 9,
                     SectorContents::FirstExplosionFrame - 1,
                     SectorContents::LastExplosionFrame + 1, 21, 99, -1})
        QTest::addRow("%d", code) << code;
}

void SectorViewTest::emptyAndUnknownCodesStayBlack() {
    QFETCH(int, code);
    ViewFixture fixture;
    for (auto& row : fixture.Codes)
        row.fill(code);
    const QImage painted = Painted(fixture.View);
    const QString mismatch = FirstMismatch(painted, painted.rect(), [](int, int) { return Black; });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The rows fit shields * 0.128, cut to a whole number and held at 255: 1200 gives 153.6, so 153;
// 1992 gives 254.976, so 254; 1992.1875 gives exactly 255; 2000 would give 256 and stays at 255.
void SectorViewTest::shipGlowFollowsTheShields_data() {
    QTest::addColumn<double>("shields");
    QTest::addColumn<int>("glow"); // the full yellow's red and green

    QTest::newRow("no shields: no glow") << 0.0 << 0;
    QTest::newRow("100") << 100.0 << 12;
    QTest::newRow("500") << 500.0 << 64;
    QTest::newRow("1000") << 1000.0 << 128;
    QTest::newRow("1200") << 1200.0 << 153;
    QTest::newRow("1500") << 1500.0 << 192;
    QTest::newRow("just short of full") << 1992.0 << 254;
    QTest::newRow("full at 1992.1875") << 1992.1875 << 255;
    QTest::newRow("2000") << 2000.0 << 255;
    QTest::newRow("3000") << 3000.0 << 255;
    QTest::newRow("more stays full") << 5000.0 << 255;
}

// Round the ship a yellow halo: full yellow of the shields' brightness next to the hull,
// fading out to black well inside the sector, so no square shows round the ship. Each
// halo pixel brightens with the shields and never dims.
void SectorViewTest::shipGlowFollowsTheShields() {
    QFETCH(double, shields);
    QFETCH(int, glow);
    ViewFixture fixture;
    fixture.Codes[2][5] = SectorContents::Ship;
    const QRect sector = fixture.Sector(2, 5);
    const QImage& ship = fixture.View.SectorPictures[SectorContents::Ship];
    // The bottom left pixel of a picture holds its key colour. Wherever the ship's picture has
    // that colour the hull is absent and the halo may show.
    const QRgb key = ship.pixel(0, ship.height() - 1);
    // The same view painted with 100 less gives the lower bound for every halo pixel. For the row
    // without shields this means painting once with -100.
    fixture.Shields = shields - 100;
    const QImage weaker = Painted(fixture.View);
    fixture.Shields = shields;
    const QImage painted = Painted(fixture.View);

    int brightest = 0;
    int lit = 0;
    int fading = 0;
    // The function both states the expected colour and gathers the counts used further down. They
    // are complete only if no pixel differs, so the mismatch has to be checked before them.
    const QString mismatch = FirstMismatch(painted, painted.rect(), [&](int x, int y) {
        if (!sector.contains(x, y))
            return Black;
        const QPoint inSector(x - sector.left(), y - sector.top());
        if (ship.pixel(inSector) != key)
            return ship.pixel(inSector);
        const int level = qRed(painted.pixel(x, y));
        brightest = std::max(brightest, level);
        lit += level > 0;
        fading += level > 0 && level < glow;
        // The outermost pixels of the sector must be black wherever the hull does not cover them,
        // which proves that the halo ends before the edge.
        if (inSector.x() == 0 || inSector.y() == 0 || inSector.x() == sector.width() - 1 ||
            inSector.y() == sector.height() - 1)
            return Black;
        // Yellow, and no dimmer than with weaker shields.
        const int atLeast = std::max(level, qRed(weaker.pixel(x, y)));
        // Equals the painted pixel only if its red and green are the same, its blue is 0 and its
        // level is at least the weaker one. With level 90 against a weaker 100 the result is (100,
        // 100, 0), which does not match.
        return qRgb(atLeast, atLeast, 0);
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(brightest, glow);
    if (glow > 0) {
        // A halo round the whole hull, most of it a fade rather than a hard band.
        QVERIFY2(lit > 150, qPrintable(QStringLiteral("%1 pixels lit").arg(lit)));
        // More than half of the lit pixels must be below full brightness: of 200 lit ones at least
        // 101.
        QVERIFY2(fading * 2 > lit,
                 qPrintable(QStringLiteral("%1 of %2 pixels fading").arg(fading).arg(lit)));
    }
}

void SectorViewTest::keyedPicturesLeaveTheirKeyOut_data() {
    // The rows give the sectors counted from 0, so 7, 7 is the bottom right one, where rounding
    // has moved a sector furthest with a side of 430.
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("picture"); // its number
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    QTest::newRow("enemy") << 424 << SectorContents::Gressik << 104 << 0 << 0;
    QTest::newRow("starbase") << 424 << SectorContents::Starbase << 105 << 4 << 6;
    QTest::newRow("star") << 424 << SectorContents::Star << 106 << 7 << 7;
    QTest::newRow("ship, no shields to glow") << 424 << SectorContents::Ship << 103 << 5 << 2;
    QTest::newRow("enemy, side not a multiple of 8")
        << 430 << SectorContents::Gressik << 104 << 7 << 7;
    QTest::newRow("star, side not a multiple of 8") << 430 << SectorContents::Star << 106 << 3 << 5;
}

// Each code the game writes shows the picture of what it stands for.
void SectorViewTest::keyedPicturesLeaveTheirKeyOut() {
    QFETCH(int, side);
    QFETCH(int, code);
    QFETCH(int, picture);
    QFETCH(int, row);
    QFETCH(int, column);
    ViewFixture fixture(side);
    fixture.Codes[row][column] = code;
    // The fixture's shields are still 0, so the ship too is drawn without a halo, and black is
    // right wherever its picture has the key colour.
    const QImage expected = fixture.Picture(picture, true);
    const QRgb key = expected.pixel(0, expected.height() - 1);

    int keyed = 0;
    const QString mismatch = CheckSector(fixture, row, column, [&](int x, int y) {
        if (expected.pixel(x, y) != key)
            return expected.pixel(x, y);
        ++keyed;
        return Black;
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY(keyed > 0);
}

void SectorViewTest::torpedoAndExplosionFramesAreOredIn_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("picture"); // its number

    QTest::newRow("torpedo") << SectorContents::Torpedo << 101;
    // The explosion in time order: nothing yet, flashes, a fireball, fading, a last few sparks.
    const int frames[] = {108, 109, 110, 111, 112, 113, 114, 115, 107};
    // The loop below takes its end from ExplosionFrames but reads from this table, so the two
    // lengths must agree.
    static_assert(std::size(frames) == SectorContents::ExplosionFrames);
    // The codes rise with time but the picture numbers do not quite: the first frame shows 108 and
    // the ninth goes back to 107.
    for (int frame = 0; frame < SectorContents::ExplosionFrames; ++frame)
        QTest::addRow("explosion frame %d", frame + 1)
            << SectorContents::FirstExplosionFrame + frame << frames[frame];
}

void SectorViewTest::torpedoAndExplosionFramesAreOredIn() {
    QFETCH(int, code);
    QFETCH(int, picture);
    ViewFixture fixture;
    fixture.Codes[6][1] = code;
    // Taken without the key, so the picture's black areas belong to what is expected.
    const QImage drawn = fixture.Picture(picture, false);
    // On the black background OR leaves the whole picture, its black included.
    const QString mismatch =
        CheckSector(fixture, 6, 1, [&](int x, int y) { return drawn.pixel(x, y); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void SectorViewTest::outOfOrderHatchCoversTheWholeBox() {
    ViewFixture fixture;
    const QImage blackView = Painted(fixture.View);
    fixture.View.Working = false;
    // XOR over plain black leaves the hatch itself: 0xFF000000 ^ 0x00FF0000 is 0xFFFF0000 on a
    // line.
    QString mismatch = FirstMismatch(Painted(fixture.View), blackView.rect(), [](int x, int y) {
        const bool line = (x - y) % 8 == 0 || (x + y) % 8 == 7;
        return line ? 0xFFFF0000 : 0xFFFFFFFF;
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // A view with pictures and a halo shows that the overlay inverts what lies under it and does
    // not paint over it. The same contents are grabbed working and then out of order, and each
    // pixel of the second must be the first XORed with the hatch: white on a red line becomes
    // 0xFF00FFFF.
    fixture.Codes[0][0] = SectorContents::Ship;
    fixture.Codes[3][4] = SectorContents::Gressik;
    fixture.Codes[5][5] = SectorContents::FirstExplosionFrame + 2;
    fixture.Codes[7][7] = SectorContents::Star;
    fixture.Shields = 1500;
    fixture.View.Working = true;
    const QImage working = Painted(fixture.View);
    fixture.View.Working = false;
    mismatch = FirstMismatch(Painted(fixture.View), working.rect(),
                             [&](int x, int y) { return working.pixel(x, y) ^ Hatch(x, y); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    fixture.View.ActivateSectorView();
    QVERIFY(fixture.View.Working);
    QCOMPARE(Painted(fixture.View), working);
}

void SectorViewTest::activateAndDeactivateRepaintAtOnce() {
    ViewFixture fixture;
    fixture.View.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.View));
    // Lets the paints caused by showing the window finish before the counter is installed, or they
    // would be counted too.
    QCoreApplication::processEvents();
    PaintCounter counter;
    fixture.View.installEventFilter(&counter);

    fixture.View.DeactivateSectorView();
    // No events are processed between the call and this check, so a repaint that is only scheduled
    // would leave the count at 0.
    QCOMPARE(counter.Paints, 1);
    QVERIFY(!fixture.View.Working);
    fixture.View.ActivateSectorView();
    QCOMPARE(counter.Paints, 2);
    QVERIFY(fixture.View.Working);
    fixture.View.ActivateSectorView(); // already working: only the repaint
    QCOMPARE(counter.Paints, 3);
    QVERIFY(fixture.View.Working);
}

void SectorViewTest::readsWhatStandsWhere_data() {
    QTest::addColumn<QList<int>>("placed"); // row, column and code of each sector that holds one
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("read");

    using namespace SectorContents;
    // The sectors are placed out of order on purpose. The text goes by kind first and by row
    // within a kind, so the enemy at 2,7 is read before the one at 6,1, though it was placed after
    // it.
    QTest::newRow("a quadrant, each kind row by row")
        << QList<int>{3, 4, Star, 8, 8, Starbase, 6, 1, Gressik,
                      4, 5, Ship, 2, 7, Gressik,  1, 1, Star}
        << true
        << "ORVANTE AT SECTOR 4,5\nGRESSIK AT SECTOR 2,7\nGRESSIK AT SECTOR 6,1\n"
           "STARBASE AT SECTOR 8,8\nSTAR AT SECTOR 1,1\nSTAR AT SECTOR 3,4\n";
    // The first and the last explosion frame read alike, so the text does not tell how far an
    // explosion has got.
    QTest::newRow("a torpedo and explosions")
        << QList<int>{5, 5, FirstExplosionFrame, 1, 3, Torpedo, 1, 1, Ship,
                      2, 2, LastExplosionFrame}
        << true
        << "ORVANTE AT SECTOR 1,1\nTORPEDO AT SECTOR 1,3\nEXPLOSION AT SECTOR 2,2\n"
           "EXPLOSION AT SECTOR 5,5\n";
    QTest::newRow("codes that show nothing") << QList<int>{1, 1, Torpedo + 1,
                                                           2, 2, FirstExplosionFrame - 1,
                                                           3, 3, LastExplosionFrame + 1,
                                                           4, 4, -1,
                                                           8, 1, Ship}
                                             << true << "ORVANTE AT SECTOR 8,1\n";
    QTest::newRow("an empty quadrant") << QList<int>{} << true << "";
    QTest::newRow("not shown") << QList<int>{4, 5, Ship, 2, 7, Gressik} << false << "";
}

// A reader learns what a sighted player sees: what stands in which sector.
void SectorViewTest::readsWhatStandsWhere() {
    QFETCH(QList<int>, placed);
    QFETCH(bool, shown);
    QFETCH(QString, read);
    ViewFixture fixture;
    // Takes three numbers at a time; the test on i + 2 also makes an empty list place nothing.
    for (qsizetype i = 0; i + 2 < placed.size(); i += 3)
        Place(fixture.Codes, placed[i], placed[i + 1], placed[i + 2]);
    fixture.View.Shown = shown;

    QCOMPARE(QAccessible::queryAccessibleInterface(&fixture.View)->role(), QAccessible::StaticText);
    QCOMPARE(ValueOf(fixture.View), read);
    QCOMPARE(TextOf(fixture.View), read);
}

// After each scan a listening reader is told the lines that changed; without a reader
// nothing is noted, and a reader that comes later is told everything.
void SectorViewTest::aReaderHearsWhatChanged() {
    ViewFixture fixture;
    Place(fixture.Codes, 4, 5, SectorContents::Ship);
    Place(fixture.Codes, 2, 7, SectorContents::Gressik);
    Place(fixture.Codes, 1, 1, SectorContents::Star);
    RSectorView& view = fixture.View;
    // Hands over the events about the view since the last call and then empties the shared list,
    // so each step below sees its own events only.
    const auto heard = [&view] {
        std::vector<RScreenReader::Heard> events = RScreenReader::About(&view);
        RScreenReader::Events().clear();
        return events;
    };
    // The text once the ship has moved to 4,6. It holds from the second scan on, except while the
    // enemy is taken away.
    const QString all =
        QStringLiteral("ORVANTE AT SECTOR 4,6\nGRESSIK AT SECTOR 2,7\nSTAR AT SECTOR 1,1\n");
    {
        // The reader lives only as long as this block; the scan right after the block happens with
        // nobody listening.
        const RScreenReader reader;
        view.ActivateSectorView();
        std::vector<RScreenReader::Heard> events = heard();
        QCOMPARE(events.size(), 1u);
        QCOMPARE(events[0].Type, QAccessible::TextInserted);
        QCOMPARE(events[0].Inserted,
                 "ORVANTE AT SECTOR 4,5\nGRESSIK AT SECTOR 2,7\nSTAR AT SECTOR 1,1\n");

        // The ship moves by one sector. Only its line may be reported, as one update at position 0
        // that carries the old and the new line, while the enemy and the star stay unmentioned.
        Place(fixture.Codes, 4, 5, SectorContents::Empty);
        Place(fixture.Codes, 4, 6, SectorContents::Ship);
        view.ActivateSectorView();
        events = heard();
        QCOMPARE(events.size(), 1u);
        QCOMPARE(events[0].Type, QAccessible::TextUpdated);
        QCOMPARE(events[0].Position, 0);
        QCOMPARE(events[0].Removed, QStringLiteral("ORVANTE AT SECTOR 4,5\n"));
        QCOMPARE(events[0].Inserted, QStringLiteral("ORVANTE AT SECTOR 4,6\n"));

        // Going out of order changes the description but not the text, which can still be read in
        // full.
        view.DeactivateSectorView();
        events = heard();
        QCOMPARE(events.size(), 1u);
        QCOMPARE(events[0].Type, QAccessible::DescriptionChanged);
        QCOMPARE(QAccessible::queryAccessibleInterface(&view)->text(QAccessible::Description),
                 QStringLiteral("Out of order"));
        QCOMPARE(ValueOf(view), all);

        // Two things change in one call, and the order counts: first the description is cleared,
        // then the enemy's line goes. That line starts at 22 because the ship's line before it has
        // 21 characters and a line break.
        Place(fixture.Codes, 2, 7, SectorContents::Empty);
        view.ActivateSectorView();
        events = heard();
        QCOMPARE(events.size(), 2u);
        QCOMPARE(events[0].Type, QAccessible::DescriptionChanged);
        QCOMPARE(QAccessible::queryAccessibleInterface(&view)->text(QAccessible::Description),
                 QString());
        QCOMPARE(events[1].Type, QAccessible::TextRemoved);
        QCOMPARE(events[1].Position, 22);
        QCOMPARE(events[1].Removed, QStringLiteral("GRESSIK AT SECTOR 2,7\n"));
    }
    // The enemy comes back while no reader listens. The next scan under a new reader changes no
    // sector, yet must report the whole text as inserted, not just the enemy's line and not
    // nothing.
    Place(fixture.Codes, 2, 7, SectorContents::Gressik);
    view.ActivateSectorView();
    const RScreenReader reader;
    view.ActivateSectorView();
    const std::vector<RScreenReader::Heard> events = heard();
    QCOMPARE(events.size(), 1u);
    QCOMPARE(events[0].Type, QAccessible::TextInserted);
    QCOMPARE(events[0].Inserted, all);
}

// Provides main() with a QApplication, which widgets need. The class with Q_OBJECT is defined in a
// source file, so the generated moc code has to be included after it.
QTEST_MAIN(SectorViewTest)
#include "SectorViewTest.moc"
