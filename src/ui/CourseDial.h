// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <functional>

// A small compass of the eight whole courses beside a course box: a spoke for each
// direction with its number at the end (1 right, 3 up, 5 left, 7 down), drawn at the
// widget's size in device pixels, so sharp at any scale. Clicking a number chooses that
// course.
class RCourseDial : public QWidget {
public:
    explicit RCourseDial(QWidget* parent = nullptr);

    // Told of the whole course the player clicked, 1 to 8.
    std::function<void(int course)> CourseChosen;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The whole course whose number lies nearest to a point of the dial; 0 at its centre.
    int CourseAt(QPointF point) const;
    // Where the number of a whole course stands, and how far out its spoke reaches.
    QPointF NumberCentre(int course) const;
    double Radius() const;
};
