// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CrewPicture.h"

#include "DrawingRatio.h"
#include "GameCodes.h"
#include "PictureForWidget.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace {

struct CrewMember {
    int Crew;
    int Portrait;
    const char* Officer; // as a screen reader announces the portrait
};

// In the order of the crew numbers.
constexpr std::array<CrewMember, Crew::Count> CrewMembers{
    {{Crew::Captain, 119, "The captain"},
     {Crew::ScienceOfficer, 121, "Science officer TALMIR"},
     {Crew::ChiefEngineer, 120, "Chief engineer BRODDEN"},
     {Crew::HelmOfficer, 116, "Helm officer OKIMA"},
     {Crew::CommunicationsOfficer, 117, "Communications officer NAVESH"},
     {Crew::Navigator, 118, "Navigator VASSOV"}}};
static_assert(std::all_of(CrewMembers.begin(), CrewMembers.end(), [](const CrewMember& member) {
    return &CrewMembers[member.Crew] == &member;
}));

} // namespace

RCrewPictureBox::RCrewPictureBox(QWidget* parent) : QWidget(parent) {}

void RCrewPictureBox::ShowCrewMember(int crew) {
    Crew = crew;
    LoadPortrait();
    CrewPictureShown = true;
    setAccessibleDescription(QString::fromLatin1(CrewMembers.at(crew).Officer));
    repaint();
}

void RCrewPictureBox::LoadPortrait() {
    CrewPicture = PictureForWidget(QString::number(CrewMembers.at(Crew).Portrait), *this);
    PortraitRatio = DrawingRatio(*this);
}

void RCrewPictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!CrewPictureShown) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // A move to a screen of another ratio, or a window drawn at another size, shows first
    // as a repaint.
    if (PortraitRatio != DrawingRatio(*this))
        LoadPortrait();
    painter.drawImage(0, 0, CrewPicture);
}
