// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <QTest>

#include <cmath>

namespace {

// Checks the course and distance arithmetic of the computer and what is built on it: reports,
// captions, accepted courses and the orders offered for a clicked sector. Numbers go from the bare
// calculation into caption text, and the accept methods take course and warp out of that text
// again as strings, so widths and blanks matter. Courses run anticlockwise from 1 (right) through
// 3 (up), 5 (left) and 7 (down) to just under 9. The tests of game state start from a quiet
// mission, with the ship in sector 4,4 of quadrant 4,4 at stardate 3000, and change only the
// fields they need.
struct CourseAndDistance {
    double Direction = 0;
    double Distance = 0;
};

// Gathers the two output arguments in one value. The target comes first and the origin last;
// swapping them turns the course round, so right (1) would become left (5).
CourseAndDistance Between(double toRow, double toCol, double fromRow, double fromCol) {
    CourseAndDistance result;
    RQuorvex::DirectionAndDistance(toRow, toCol, fromRow, fromCol, result.Direction,
                                   result.Distance);
    return result;
}

// The quiet mission with a starbase in the ship's quadrant at (row, col).
struct StarbaseMission : QuietMission {
    StarbaseMission(int row, int col) {
        // Quadrant 4,4 gets code 13: no enemies, one starbase, three stars. The code has to change
        // along with the position, since the pages of the plain quiet mission report no starbase.
        // The sector map is left as it was; the navigation data needs only the code and the two
        // coordinates.
        Game.Galaxy[3][3] = 13;
        Game.StarbaseRow = row;
        Game.StarbaseCol = col;
    }
};

// This text arrives in the same StarbaseNavigation field as a real course caption, so
// StarbaseCanAccept is what tells a caller which of the two it holds.
const QString NoStarbases =
    QStringLiteral("MR. TALMIR REPORTS, 'SENSORS SHOW\nNO STARBASES IN THIS QUADRANT.'");

} // namespace

// The _data slots supply the rows for the slot of the same name. Each row runs against newly built
// objects, so a row may change the mission freely.
class LibraryComputerTest : public QObject {
    Q_OBJECT

private slots:
    void DirectionAndDistance_data() {
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toCol");
        QTest::addColumn<double>("direction");
        QTest::addColumn<double>("distance");
        // From sector 4,4.
        QTest::newRow("right") << 4 << 5 << 1.0 << 1.0;
        QTest::newRow("up-right") << 3 << 5 << 2.0 << std::sqrt(2.0);
        QTest::newRow("straight up") << 3 << 4 << 3.0 << 1.0;
        QTest::newRow("up-left") << 3 << 3 << 4.0 << std::sqrt(2.0);
        QTest::newRow("left") << 4 << 3 << 5.0 << 1.0;
        QTest::newRow("down-left") << 5 << 3 << 6.0 << std::sqrt(2.0);
        QTest::newRow("down") << 5 << 4 << 7.0 << 1.0;
        QTest::newRow("down-right") << 5 << 5 << 8.0 << std::sqrt(2.0);
        QTest::newRow("three up") << 1 << 4 << 3.0 << 3.0;
        QTest::newRow("four down-right") << 8 << 8 << 8.0 << std::sqrt(32.0);
        // The part after the point is the shorter leg divided by the longer one, not an angle.
        // Three right and one up gives 1 + 1/3, where a true angle of about 18.4 degrees in steps
        // of 45 would give 1.41. The distance is the usual root of 9 + 1.
        QTest::newRow("three right, one up") << 3 << 7 << 1 + 1.0 / 3 << std::sqrt(10.0);
        // When the vertical leg is the longer one, the fraction counts from the vertical course:
        // one right of straight up gives 3 - 1/2, and one left of it, in the next row, gives 3 +
        // 1/2.
        QTest::newRow("one right, two up") << 2 << 5 << 2.5 << std::sqrt(5.0);
        QTest::newRow("one left, two up") << 2 << 3 << 3.5 << std::sqrt(5.0);
        QTest::newRow("two left, one up") << 3 << 2 << 4.5 << std::sqrt(5.0);
        QTest::newRow("two left, one down") << 5 << 2 << 5.5 << std::sqrt(5.0);
        QTest::newRow("one left, two down") << 6 << 3 << 6.5 << std::sqrt(5.0);
        QTest::newRow("one right, two down") << 6 << 5 << 7.5 << std::sqrt(5.0);
        QTest::newRow("two right, one down") << 5 << 6 << 8.5 << std::sqrt(5.0);
        // Below the horizontal on the right side, the fraction counts back from 9, which stands
        // for the same direction as 1: 9 - 3/4 = 8.25. The legs 3 and 4 give the distance 5.
        QTest::newRow("four right, three down") << 7 << 8 << 9 - 3.0 / 4 << 5.0;
        // No direction exists; the base course of the case stands in for 0/0.
        QTest::newRow("same point") << 4 << 4 << 5.0 << 0.0;
    }
    void DirectionAndDistance() {
        QFETCH(int, toRow);
        QFETCH(int, toCol);
        QFETCH(double, direction);
        QFETCH(double, distance);
        const CourseAndDistance result = Between(toRow, toCol, 4, 4);
        QCOMPARE(result.Direction, direction);
        // QCOMPARE on doubles allows a relative error, so small rounding passes, but an expected
        // 0.0 is met only by an exact zero.
        QCOMPARE(result.Distance, distance);
    }

    // Stepping along the computed course, with the course interpolation of warp navigation,
    // heads straight for the target: the step is the offset divided by its longer leg.
    void DirectionLeadsBackToTheTarget() {
        QuietMission f;
        const auto& vectors = f.Game.CourseVectors;
        for (int dy = -7; dy <= 7; ++dy) {
            for (int dx = -7; dx <= 7; ++dx) {
                // A zero offset has no direction to follow, and the longer leg used as a divisor
                // below would be 0.
                if (dx == 0 && dy == 0)
                    continue;
                // The origin is the bottom-left sector and dy counts upwards, so it is subtracted
                // from the row. Many targets lie off the 8 by 8 board, such as row 15 for dy = -7;
                // the calculation is plain arithmetic and does not mind.
                const CourseAndDistance result = Between(8 - dy, 1 + dx, 8, 1);
                const QByteArray where = QByteArray::number(dx) + "," + QByteArray::number(dy);
                // The range matters for the lookups below: a course of 9 or more would read past
                // the ninth vector, and one below 1 would read before the first.
                QVERIFY2(result.Direction >= 1 && result.Direction < 9, where);
                const int whole = static_cast<int>(std::floor(result.Direction));
                const double fraction = result.Direction - whole;
                // Course 1 is at index 0, so a whole course n lies between entries n - 1 and n.
                // For courses from 8 up the second entry is the ninth, which has to repeat the
                // direction of the first. Four right and three down gives 8.25: a quarter of the
                // way from down-right to right, a step of 0.75 rows and 1 column.
                const auto& from = vectors[whole - 1];
                const auto& to = vectors[whole];
                const double rowStep = from[0] + (to[0] - from[0]) * fraction;
                const double colStep = from[1] + (to[1] - from[1]) * fraction;
                // Held as a double so that the divisions below keep their fraction; with an int, 3
                // / 4 would be 0.
                const double longer = std::max(std::abs(dx), std::abs(dy));
                // Rows grow downwards while dy counts upwards, so the row step is minus dy /
                // longer and the two must cancel in a sum. Columns and dx run the same way, so the
                // next check takes a difference.
                QVERIFY2(std::abs(rowStep + dy / longer) < 1e-12, where);
                QVERIFY2(std::abs(colStep - dx / longer) < 1e-12, where);
                QVERIFY2(std::abs(result.Distance - std::hypot(dx, dy)) < 1e-12, where);
            }
        }
    }

    void StatusReport_data() {
        QTest::addColumn<int>("gressiks");
        QTest::addColumn<int>("starbases");
        QTest::addColumn<double>("stardate");
        QTest::addColumn<QString>("text");
        QTest::newRow("one of each") << 1 << 1 << 3000.0
                                     << "THERE IS 1 GRESSIK LEFT.\n"
                                        "MISSION MUST BE COMPLETED IN 30.0 STARDATES.\n"
                                        "THE VELLACORD IS MAINTAINING 1 STARBASE\n"
                                        "IN THE GALAXY.";
        // Singular and plural are chosen separately for enemies and starbases. The time left is
        // the mission's end less the stardate: 3030 - 3012 = 18.
        QTest::newRow("one enemy, two starbases")
            << 1 << 2 << 3012.0
            << "THERE IS 1 GRESSIK LEFT.\n"
               "MISSION MUST BE COMPLETED IN 18.0 STARDATES.\n"
               "THE VELLACORD IS MAINTAINING 2 STARBASES\n"
               "IN THE GALAXY.";
        // The time is shown with one decimal in a width of four, so 3030 - 3021.5 = 8.5 gets a
        // leading blank.
        QTest::newRow("plurals, short time") << 12 << 3 << 3021.5
                                             << "THERE ARE 12 GRESSIKS LEFT.\n"
                                                "MISSION MUST BE COMPLETED IN  8.5 STARDATES.\n"
                                                "THE VELLACORD IS MAINTAINING 3 STARBASES\n"
                                                "IN THE GALAXY.";
        // With no starbases left, the closing two lines are replaced as a whole and no count is
        // shown.
        QTest::newRow("no starbases") << 2 << 0 << 3000.0
                                      << "THERE ARE 2 GRESSIKS LEFT.\n"
                                         "MISSION MUST BE COMPLETED IN 30.0 STARDATES.\n"
                                         "YOUR STUPIDITY HAS LEFT YOU ON YOUR OWN IN\n"
                                         "  THE GALAXY -- YOU HAVE NO STARBASES LEFT!";
        // Time past the end is not cut off at zero: 3030 - 3032.5 shows as -2.5, whose sign fills
        // the place of the blank.
        QTest::newRow("time spent") << 1 << 1 << 3032.5
                                    << "THERE IS 1 GRESSIK LEFT.\n"
                                       "MISSION MUST BE COMPLETED IN -2.5 STARDATES.\n"
                                       "THE VELLACORD IS MAINTAINING 1 STARBASE\n"
                                       "IN THE GALAXY.";
    }
    void StatusReport() {
        QFETCH(int, gressiks);
        QFETCH(int, starbases);
        QFETCH(double, stardate);
        QFETCH(QString, text);
        QuietMission f;
        f.Game.GressiksLeft = gressiks;
        f.Game.StarbasesLeft = starbases;
        f.Game.Stardate = stardate;
        QCOMPARE(f.Game.StatusReportText(), text);
        QCOMPARE(f.Game.LibraryComputerPages().StatusReport, text);
    }

    void TorpedoDataCoversLiveEnemiesInSlotOrder() {
        QuietMission f;
        RQuorvex& game = f.Game;
        // The middle slot has energy 0 and so counts as no enemy, while 12.5 still counts as a
        // live one. This checks that a gap between live enemies is skipped.
        game.Gressiks = {GressikEntry{2, 4, 200}, GressikEntry{6, 6, 0}, GressikEntry{5, 2, 12.5}};
        std::array<double, 3> directions{};
        std::array<double, 3> distances{};
        // The results are packed without gaps and the return value says how many entries were
        // filled. Slot 2 therefore lands at index 1: from 4,4 to 5,2 is two left and one down, so
        // the course is 5 + 1/2 and the distance the root of 5. Its index in the results is not
        // its slot number.
        QCOMPARE(game.TorpedoData(directions, distances), 2);
        QCOMPARE(directions[0], 3.0);
        QCOMPARE(distances[0], 2.0);
        QCOMPARE(directions[1], 5.5);
        QCOMPARE(distances[1], std::sqrt(5.0));

        const RLibraryComputerPages pages = game.LibraryComputerPages();
        // The distance is padded to six characters, which with the blank after the colon makes two
        // blanks before a one-digit number.
        QCOMPARE(pages.TorpedoRows, (QStringList{"DIRECTION : 3.000, DISTANCE :  2.000",
                                                 "DIRECTION : 5.500, DISTANCE :  2.236"}));
        QCOMPARE(pages.NoEnemiesReport, QString());

        // Each row's "ACC" takes its own course and distance, the distance with its blank.
        game.AcceptTorpedoRow(pages.TorpedoRows[1]);
        QCOMPARE(game.AcceptedCourse, QStringLiteral("5.500"));
        QCOMPARE(game.AcceptedWarp, QStringLiteral(" 2.236"));
        // Accepting the rows in reverse order shows that a later accept replaces both values of
        // the earlier one.
        game.AcceptTorpedoRow(pages.TorpedoRows[0]);
        QCOMPARE(game.AcceptedCourse, QStringLiteral("3.000"));
        QCOMPARE(game.AcceptedWarp, QStringLiteral(" 2.000"));
    }

    void PagesOfAnEmptyQuadrant() {
        QuietMission f;
        RQuorvex& game = f.Game;
        // A slot left over from a destroyed ship is no enemy.
        game.Gressiks[1] = GressikEntry{6, 6, 0};
        std::array<double, 3> directions{};
        std::array<double, 3> distances{};
        QCOMPARE(game.TorpedoData(directions, distances), 0);

        const RLibraryComputerPages pages = game.LibraryComputerPages();
        // Either rows or the report of no enemies is filled, and the other stays empty.
        QVERIFY(pages.TorpedoRows.isEmpty());
        QCOMPARE(pages.NoEnemiesReport,
                 QStringLiteral("MR. TALMIR REPORTS, 'SENSORS SHOW\nNO ENEMY SHIPS IN THIS "
                                "QUADRANT.'"));
        QCOMPARE(pages.StarbaseNavigation, NoStarbases);
        QVERIFY(!pages.StarbaseCanAccept);

        game.AcceptedCourse = QStringLiteral("2.000");
        game.AcceptedWarp = QStringLiteral(" 1.000");
        // The text handed over is the report of no starbases, which holds no course. The values
        // set just before must survive, or pressing accept here would wipe out a course chosen
        // earlier.
        game.AcceptStarbaseCourse(pages.StarbaseNavigation);
        QCOMPARE(game.AcceptedCourse, QStringLiteral("2.000"));
        QCOMPARE(game.AcceptedWarp, QStringLiteral(" 1.000"));
    }

    void StarbaseNavigation_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("course");
        QTest::addColumn<QString>("warp");
        // From sector 4,4.
        QTest::newRow("directly above") << 3 << 4 << "3.000"
                                        << " 0.000";
        // The warp factor stops the ship one sector short, beside the starbase: (longer leg - 1) /
        // 8, as a sector is an eighth of a quadrant. Three right gives 2 / 8 = 0.250, and the
        // sector directly above gives 0.
        QTest::newRow("three right, one up") << 3 << 7 << "1.333"
                                             << " 0.250";
        // The same legs as the row before, turned: one left of straight up gives 3 + 1/3, and the
        // warp factor is unchanged because it depends on the longer leg alone.
        QTest::newRow("three up, one left") << 1 << 3 << "3.333"
                                            << " 0.250";
        QTest::newRow("four down-right") << 8 << 8 << "8.000"
                                         << " 0.375";
        QTest::newRow("three left") << 4 << 1 << "5.000"
                                    << " 0.250";
    }
    void StarbaseNavigation() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, course);
        QFETCH(QString, warp);
        StarbaseMission f(row, col);
        RQuorvex& game = f.Game;
        const QString caption =
            "FROM ORVANTE TO STARBASE:\nDIRECTION : " + course + ", WARP FACTOR : " + warp;
        // The second value of the pair says that the caption holds a course that can be accepted.
        QCOMPARE(game.StarbaseNavigationData(), std::make_pair(caption, true));
        const RLibraryComputerPages pages = game.LibraryComputerPages();
        QCOMPARE(pages.StarbaseNavigation, caption);
        QVERIFY(pages.StarbaseCanAccept);

        game.AcceptStarbaseCourse(caption);
        QCOMPARE(game.AcceptedCourse, course);
        // The accepted warp keeps its leading blank, so it must match the padded table text
        // exactly.
        QCOMPARE(game.AcceptedWarp, warp);
    }

    void GalacticCourse_data() {
        QTest::addColumn<QString>("rowText");
        QTest::addColumn<QString>("colText");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("course");
        QTest::addColumn<QString>("warp");
        // From quadrant 4,4.
        QTest::newRow("two down, two left")
            << "6"
            << "2"
            << "FROM ORVANTE TO QUADRANT (6,2)\nDIRECTION : 6.000, WARP FACTOR :  2.000"
            << "6.000"
            << " 2.000";
        // Blanks around the number and a plus sign are allowed. The caption is built from the
        // parsed number, so it shows 3 and not the text as typed.
        QTest::newRow("signed and blank-padded")
            << " +3 "
            << "4"
            << "FROM ORVANTE TO QUADRANT (3,4)\nDIRECTION : 3.000, WARP FACTOR :  1.000"
            << "3.000"
            << " 1.000";
        QTest::newRow("leading zeros")
            << "04"
            << "005"
            << "FROM ORVANTE TO QUADRANT (4,5)\nDIRECTION : 1.000, WARP FACTOR :  1.000"
            << "1.000"
            << " 1.000";
        // Three up and four right gives course 1 + 3/4. Between quadrants the warp factor is the
        // longer leg itself, here 4, not the straight distance of 5.
        QTest::newRow("top-right corner")
            << "1"
            << "8"
            << "FROM ORVANTE TO QUADRANT (1,8)\nDIRECTION : 1.750, WARP FACTOR :  4.000"
            << "1.750"
            << " 4.000";
        // Four down and three left is steeper than the diagonal, so the fraction counts back from
        // straight down: 7 - 3/4 = 6.25.
        QTest::newRow("bottom-left corner")
            << "8"
            << "1"
            << "FROM ORVANTE TO QUADRANT (8,1)\nDIRECTION : 6.250, WARP FACTOR :  4.000"
            << "6.250"
            << " 4.000";
    }
    void GalacticCourse() {
        QFETCH(QString, rowText);
        QFETCH(QString, colText);
        QFETCH(QString, caption);
        QFETCH(QString, course);
        QFETCH(QString, warp);
        QuietMission f;
        RQuorvex& game = f.Game;
        // The count is taken after the mission's opening reports, so only lines added by the call
        // would show.
        const qsizetype lines = f.Lines.size();
        QCOMPARE(game.AcceptGalacticCourse(rowText, colText), caption);
        QCOMPARE(game.AcceptedCourse, course);
        QCOMPARE(game.AcceptedWarp, warp);
        // No game time passes and nothing enters the log.
        QCOMPARE(f.Lines.size(), lines);
        QCOMPARE(game.Stardate, 3000.0);
    }

    void GalacticCourseRefusals_data() {
        QTest::addColumn<QString>("rowText");
        QTest::addColumn<QString>("colText");
        // The refused inputs fall into four kinds: text that is not one whole number, numbers
        // outside 1 to 8, numbers that do not fit an int, and the ship's own quadrant. Either
        // field alone is enough to refuse the pair.
        QTest::newRow("letters") << "abc"
                                 << "4";
        QTest::newRow("letters in the column") << "4"
                                               << "x";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blanks") << "  "
                                << "3";
        QTest::newRow("decimal") << "4.0"
                                 << "3";
        QTest::newRow("two numbers") << "3 5"
                                     << "3";
        QTest::newRow("zero") << "0"
                              << "3";
        QTest::newRow("negative") << "3"
                                  << "-1";
        QTest::newRow("nine") << "9"
                              << "1";
        QTest::newRow("nine in the column") << "1"
                                            << "9";
        QTest::newRow("huge") << "99999999999999999999"
                              << "1";
        // This is 2 to the power 31, one more than a 32-bit int can hold; a conversion that
        // wrapped round would turn it negative.
        QTest::newRow("just past an int") << "1"
                                          << "2147483648";
        // The lowest value does fit an int, so here it is the range from 1 to 8 that has to refuse
        // it.
        QTest::newRow("lowest int") << "-2147483648"
                                    << "1";
        QTest::newRow("own quadrant") << "4"
                                      << "4";
        // Both texts mean 4, so the comparison with the ship's quadrant has to use the parsed
        // numbers and not the strings.
        QTest::newRow("own quadrant, padded") << " +4"
                                              << "04 ";
    }
    // A click on the sector view offers what the player would type: a torpedo at an enemy
    // ship while the tubes work, else a move there, ending beside whatever stands there.
    void SectorOrders_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("standing"); // what is put there: "+++", " * " or nothing
        QTest::addColumn<bool>("tubesWork");
        QTest::addColumn<int>("panel"); // -1: no order
        QTest::addColumn<QString>("course");
        QTest::addColumn<QString>("warp");
        // The enum values go through the table as int, which leaves -1 free to mean that no order
        // is offered.
        const int nav = static_cast<int>(RCommandButton::Nav);
        const int tor = static_cast<int>(RCommandButton::Tor);
        // An empty sector is reached exactly, so the warp factor is the full longer leg over 8:
        // three sectors give 0.375. Unlike the accepted values, the text has no leading blank.
        QTest::newRow("empty, three right") << 4 << 7 << "" << true << nav << "1.000"
                                            << "0.375";
        QTest::newRow("empty, up and right") << 1 << 7 << "" << true << nav << "2.000"
                                             << "0.375";
        // Four down and one left gives 7 - 1/4 = 6.75, and 4 / 8 = 0.500.
        QTest::newRow("empty, off the diagonal") << 8 << 3 << "" << true << nav << "6.750"
                                                 << "0.500";
        // A torpedo order carries a course only, so its warp text is empty.
        QTest::newRow("enemy") << 2 << 5 << "+++" << true << tor << "2.500"
                               << "";
        QTest::newRow("enemy beside") << 4 << 5 << "+++" << true << tor << "1.000"
                                      << "";
        // With the tubes out, the enemy is treated like any obstacle: four sectors away less one
        // is 3 / 8.
        QTest::newRow("enemy, tubes damaged") << 4 << 8 << "+++" << false << nav << "1.000"
                                              << "0.375";
        QTest::newRow("star") << 8 << 4 << " * " << true << nav << "7.000"
                              << "0.375";
        // Stopping one short of a neighbouring sector would be a move of zero, so there is no
        // order.
        QTest::newRow("star beside") << 5 << 5 << " * " << true << -1 << ""
                                     << "";
        QTest::newRow("enemy beside, tubes damaged") << 3 << 3 << "+++" << false << -1 << ""
                                                     << "";
        QTest::newRow("the ship itself") << 4 << 4 << "" << true << -1 << ""
                                         << "";
    }
    void SectorOrders() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, standing);
        QFETCH(bool, tubesWork);
        QFETCH(int, panel);
        QFETCH(QString, course);
        QFETCH(QString, warp);
        QuietMission f;
        f.ClearQuadrant(4, 4);
        if (standing == u"+++")
            f.AddGressik(0, row, col, 200);
        else if (!standing.isEmpty())
            f.Game.InsertAtSector(row, col, standing);
        if (!tubesWork) {
            f.Game.DeviceDamage[Devices::PhotonTubes] = -1;
            // A shield command of 0 follows the change of damage, and the next check confirms that
            // TOR is off before the sector is tried. Without that, the row could pass through the
            // setup with working tubes.
            QVERIFY(f.Game.ShieldEnter(QStringLiteral("0")));
            QVERIFY(!f.Game.CommandEnabled(RCommandButton::Tor));
        }
        // The saved mission is taken after the setup, so the byte comparison below sees only what
        // SectorOrder itself might change.
        const QByteArray mission = f.Game.SavedMission();
        const std::optional<RSectorOrder> order = f.Game.SectorOrder(row, col);
        QCOMPARE(order.has_value(), panel >= 0);
        // No time passes and nothing is drawn or changed.
        QCOMPARE(f.Game.SavedMission(), mission);
        // Rows without an order end here, as reading an empty optional is undefined.
        if (!order)
            return;
        QCOMPARE(static_cast<int>(order->Panel), panel);
        QCOMPARE(order->Course, course);
        QCOMPARE(order->Warp, warp);
    }

    // The move a click offers lands on the sector clicked, or beside what stands there,
    // from anywhere in the quadrant to anywhere, without a crew report of bad navigation.
    void SectorOrdersReachTheirSector() {
        for (int row = 1; row <= 8; ++row) {
            for (int col = 1; col <= 8; ++col) {
                for (const bool occupied : {false, true}) {
                    // A new mission is built for all 128 cases, because a move changes the ship's
                    // position and the clock.
                    QuietMission f;
                    f.ClearQuadrant(3, 6);
                    if (occupied)
                        f.Game.InsertAtSector(row, col, QStringLiteral(" * "));
                    const std::optional<RSectorOrder> order = f.Game.SectorOrder(row, col);
                    // Distance is counted in steps of the longer leg, as a diagonal step covers a
                    // row and a column at once. For sector 3,6 itself the star replaces the ship's
                    // symbol on the map; the distance is 0, so no order is expected there either.
                    const int away = std::max(std::abs(row - 3), std::abs(col - 6));
                    const QByteArray where = QByteArray::number(row) + "," +
                                             QByteArray::number(col) +
                                             (occupied ? " occupied" : " empty");
                    QVERIFY2(order.has_value() == (away > (occupied ? 1 : 0)), where);
                    if (!order)
                        continue;
                    f.AddDraws({0.9}); // no device event on the way
                    const qsizetype before = f.Lines.size();
                    // The order's own text is entered, so this also proves that three decimals are
                    // enough to arrive. To the empty sector 8,1 it is five down and five left,
                    // course 6 and warp 0.625; with a star there, one step less ends on 7,2.
                    QVERIFY2(f.Game.NavigationEnter(order->Course, order->Warp), where);
                    QVERIFY2(!f.LinesFrom(before).join(u'\n').contains(u"BAD NAVIGATION"), where);
                    const int landedAway = std::max(std::abs(f.Game.SectorRow - row),
                                                    std::abs(f.Game.SectorCol - col));
                    QVERIFY2(landedAway == (occupied ? 1 : 0), where);
                }
            }
        }
    }

    void GalacticCourseRefusals() {
        QFETCH(QString, rowText);
        QFETCH(QString, colText);
        QuietMission f;
        RQuorvex& game = f.Game;
        game.AcceptedCourse = QStringLiteral("7.500");
        game.AcceptedWarp = QStringLiteral(" 0.125");
        // A refusal is reported by an empty caption alone, and the pair accepted earlier stays, so
        // a mistyped quadrant does not cost the player a course.
        QCOMPARE(game.AcceptGalacticCourse(rowText, colText), QString());
        QCOMPARE(game.AcceptedCourse, QStringLiteral("7.500"));
        QCOMPARE(game.AcceptedWarp, QStringLiteral(" 0.125"));
    }
};

QTEST_APPLESS_MAIN(LibraryComputerTest)
#include "LibraryComputerTest.moc"
