// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"
#include "TextFormat.h"

#include <cmath>

namespace {

constexpr QStringView CourseLabel = u"DIRECTION : ";
constexpr QStringView WarpLabel = u"WARP FACTOR : ";

// A course from a whole base course: the fraction grows with the leg across the base
// direction, and past the diagonal the next whole course takes over, so that the course
// interpolation of warp navigation leads straight back to the target.
double CourseFrom(double base, double along, double across) {
    if (across <= along)
        return base + across / along;
    return base + (2 * across - along) / across;
}

// A final quadrant as typed on the NAV page: a whole number 1 to 8, blanks around it
// allowed. Anything else, however long, is no quadrant.
std::optional<int> QuadrantNumber(const QString& typed) {
    bool ok = false;
    const int number = typed.trimmed().toInt(&ok);
    if (!ok || number < 1 || number > 8)
        return std::nullopt;
    return number;
}

} // namespace

QString RQuorvex::StatusReportText() const {
    const bool manyGressiks = GressiksLeft > 1;
    QString text = Fmt("THERE%s%d GRESSIK%s LEFT.\n", manyGressiks ? " ARE " : " IS ", GressiksLeft,
                       manyGressiks ? "S" : "");
    text += Fmt("MISSION MUST BE COMPLETED IN %4.1f STARDATES.\n",
                StartStardate + MissionLength - Stardate);
    if (StarbasesLeft >= 1)
        text += Fmt("THE VELLACORD IS MAINTAINING %d STARBASE%s\nIN THE GALAXY.", StarbasesLeft,
                    StarbasesLeft > 1 ? "S" : "");
    else
        text += QStringLiteral("YOUR STUPIDITY HAS LEFT YOU ON YOUR OWN IN\n"
                               "  THE GALAXY -- YOU HAVE NO STARBASES LEFT!");
    return text;
}

int RQuorvex::TorpedoData(std::array<double, 3>& directions,
                          std::array<double, 3>& distances) const {
    int count = 0;
    for (const GressikEntry& gressik : Gressiks) {
        if (gressik.Energy <= 0)
            continue;
        DirectionAndDistance(gressik.Row, gressik.Col, SectorRow, SectorCol, directions[count],
                             distances[count]);
        ++count;
    }
    return count;
}

void RQuorvex::DirectionAndDistance(double toRow, double toCol, double fromRow, double fromCol,
                                    double& direction, double& distance) {
    const double dx = toCol - fromCol;
    const double dy = fromRow - toRow; // rows count downward, courses upward
    distance = std::sqrt(dx * dx + dy * dy);
    const double horizontal = std::fabs(dx);
    const double vertical = std::fabs(dy);
    if (dx == 0 && dy == 0)
        direction = 5; // no direction to the same point: the base course of its case, no fraction
    else if (dx < 0)
        direction =
            dy > 0 ? CourseFrom(3, vertical, horizontal) : CourseFrom(5, horizontal, vertical);
    else if (dy < 0)
        direction = CourseFrom(7, vertical, horizontal);
    else
        direction = CourseFrom(1, horizontal, vertical);
}

double RQuorvex::LargerMagnitude(double a, double b) {
    return std::fabs(a) > std::fabs(b) ? std::fabs(a) : std::fabs(b);
}

std::pair<QString, bool> RQuorvex::StarbaseNavigationData() const {
    if (QuadrantContents().StarbasesHere <= 0)
        return {
            QStringLiteral("MR. TALMIR REPORTS, 'SENSORS SHOW\nNO STARBASES IN THIS QUADRANT.'"),
            false};
    double direction = 0;
    double distance = 0;
    DirectionAndDistance(StarbaseRow, StarbaseCol, SectorRow, SectorCol, direction, distance);
    // Enough warp to end on the sector next to the starbase, along the longer leg.
    const double warp =
        (LargerMagnitude(StarbaseRow - SectorRow, StarbaseCol - SectorCol) - 1) * 0.125;
    return {
        Fmt("FROM ORVANTE TO STARBASE:\nDIRECTION : %5.3f, WARP FACTOR : %6.3f", direction, warp),
        true};
}

QString RQuorvex::GalacticNavigationData(int row, int col) {
    double direction = 0;
    double distance = 0;
    DirectionAndDistance(row, col, QuadrantRow, QuadrantCol, direction, distance);
    const double warp = LargerMagnitude(row - QuadrantRow, col - QuadrantCol);
    AcceptedCourse = Fmt("%5.3f", direction);
    AcceptedWarp = Fmt("%6.3f", warp);
    return Fmt("FROM ORVANTE TO QUADRANT (%d,%d)\nDIRECTION : %5.3f, WARP FACTOR : %6.3f", row, col,
               direction, warp);
}

RLibraryComputerPages RQuorvex::LibraryComputerPages() const {
    RLibraryComputerPages pages;
    pages.StatusReport = StatusReportText();
    std::array<double, 3> directions{};
    std::array<double, 3> distances{};
    const int count = TorpedoData(directions, distances);
    for (int i = 0; i < count; ++i)
        pages.TorpedoRows.append(
            Fmt("DIRECTION : %5.3f, DISTANCE : %6.3f", directions[i], distances[i]));
    if (count < 1)
        pages.NoEnemiesReport =
            QStringLiteral("MR. TALMIR REPORTS, 'SENSORS SHOW\nNO ENEMY SHIPS IN THIS QUADRANT.'");
    const auto [starbaseNavigation, canAccept] = StarbaseNavigationData();
    pages.StarbaseNavigation = starbaseNavigation;
    pages.StarbaseCanAccept = canAccept;
    return pages;
}

void RQuorvex::AcceptTorpedoRow(const QString& row) {
    AcceptedCourse = CopyText(row, 13, 5);
    AcceptedWarp = CopyText(row, 31, 6);
}

void RQuorvex::AcceptStarbaseCourse(const QString& starbaseNavigation) {
    const qsizetype course = starbaseNavigation.indexOf(CourseLabel);
    const qsizetype warp = starbaseNavigation.indexOf(WarpLabel);
    // The report of no starbase has no course; its page hides the button anyway.
    if (course < 0 || warp < 0)
        return;
    AcceptedCourse = starbaseNavigation.mid(course + CourseLabel.size(), 5);
    AcceptedWarp = starbaseNavigation.mid(warp + WarpLabel.size(), 6);
}

QString RQuorvex::AcceptGalacticCourse(const QString& rowText, const QString& colText) {
    const std::optional<int> row = QuadrantNumber(rowText);
    const std::optional<int> col = QuadrantNumber(colText);
    // Outside the galaxy, or the ship's own quadrant with no direction to it: refused like
    // text that is no number.
    if (!row || !col || (*row == QuadrantRow && *col == QuadrantCol))
        return {};
    return GalacticNavigationData(*row, *col);
}
