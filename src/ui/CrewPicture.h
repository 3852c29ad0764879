// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

// The crew picture box: the portrait of the officer who last reported, or black. The
// portrait is in the box's device pixels, drawn again when that ratio or the window's
// scale changes.
class RCrewPictureBox : public QWidget {
public:
    explicit RCrewPictureBox(QWidget* parent = nullptr);

    QImage CrewPicture;
    bool CrewPictureShown = false;

    // Loads the portrait of a crew member (one of Crew) and shows it before returning.
    void ShowCrewMember(int crew);
    // The crew member whose portrait shows, -1 for none.
    int ShownCrewMember() const { return CrewPictureShown ? Crew : -1; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int Crew = 0;
    // The drawing ratio the portrait was made for.
    qreal PortraitRatio = 0;

    void LoadPortrait();
};
