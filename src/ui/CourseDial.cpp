// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CourseDial.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

// Whole course 1 points right and each next one turns an eighth anticlockwise.
QPointF Direction(int course) {
    // Screen y grows downwards, so the sine is negated: course 3 gives a quarter turn and (0, -1),
    // straight up.
    const double angle = (course - 1) * std::numbers::pi / 4;
    return {std::cos(angle), -std::sin(angle)};
}

} // namespace

RCourseDial::RCourseDial(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Course dial"));
    setAccessibleDescription(QStringLiteral(
        "Courses: 1 right, 2 up and right, 3 up, 4 up and left, 5 left, 6 down and left, "
        "7 down, 8 down and right. Fractions lie between."));
    setToolTip(QStringLiteral("Courses: 1 right, 3 up, 5 left, 7 down; 2.5 lies between 2 "
                              "and 3. Click a number to set that course."));
    setCursor(Qt::PointingHandCursor);
}

// The shorter side decides, so the dial stays round and whole in a widget that is not square.
double RCourseDial::Radius() const {
    return std::min(width(), height()) / 2.0;
}

QPointF RCourseDial::NumberCentre(int course) const {
    // The QRectF centre is exact, where QRect's would round. In a 100 by 100 widget the centre is
    // (50, 50), and number 1 stands at (89, 50).
    return QRectF(rect()).center() + Direction(course) * Radius() * 0.78;
}

int RCourseDial::CourseAt(QPointF point) const {
    const QPointF offset = point - QRectF(rect()).center();
    // The inner quarter of the radius chooses nothing, as all directions lie close together there:
    // 12.5 pixels at radius 50.
    if (std::hypot(offset.x(), offset.y()) < Radius() * 0.25)
        return 0;
    int nearest = 1;
    for (int course = 2; course <= 8; ++course) {
        const QPointF to = point - NumberCentre(course);
        const QPointF toNearest = point - NumberCentre(nearest);
        // Squared distances give the same order without a root. On a tie the lower number stays.
        if (QPointF::dotProduct(to, to) < QPointF::dotProduct(toNearest, toNearest))
            nearest = course;
    }
    return nearest;
}

void RCourseDial::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const double radius = Radius();
    const QColor spokes(150, 150, 150);
    painter.setPen(QPen(spokes, std::max(1.0, radius / 30)));
    // No brush is set yet, so the ring is an outline only.
    painter.drawEllipse(centre, radius * 0.56, radius * 0.56);
    for (int course = 1; course <= 8; ++course)
        painter.drawLine(centre + Direction(course) * radius * 0.12,
                         centre + Direction(course) * radius * 0.56);
    // The ship at the centre.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius * 0.08, radius * 0.08);

    QFont numbers = font();
    // The floor of 6 keeps the pixel size valid when the widget is tiny.
    numbers.setPixelSize(std::max(6, static_cast<int>(radius * 0.34)));
    numbers.setBold(true);
    painter.setFont(numbers);
    painter.setPen(Qt::white);
    // Numbers centred at 0.78 in boxes 0.44 wide reach from 0.56 to 1.00 of the radius along the
    // axes, just between the ring and the edge.
    const double box = radius * 0.44;
    for (int course = 1; course <= 8; ++course) {
        const QPointF at = NumberCentre(course);
        painter.drawText(QRectF(at.x() - box / 2, at.y() - box / 2, box, box), Qt::AlignCenter,
                         QString::number(course));
    }
}

void RCourseDial::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing outside the dial cancels the click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    // An empty CourseChosen would throw if called, so it is tested along with the course.
    if (const int course = CourseAt(event->position()); course > 0 && CourseChosen)
        CourseChosen(course);
}
