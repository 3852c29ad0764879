#include "CrewPicture.h"

#include "DrawingRatio.h"
#include "PictureForWidget.h"

#include <QPainter>

#include <array>

namespace {

struct CrewMember {
    int Portrait;
    const char* Officer; // as a screen reader announces the portrait
};

// By crew index: captain, science officer, chief engineer, helm, communications,
// navigator.
constexpr std::array<CrewMember, 6> CrewMembers{{{119, "The captain"},
                                                 {121, "Science officer TALMIR"},
                                                 {120, "Chief engineer BRODDEN"},
                                                 {116, "Helm officer OKIMA"},
                                                 {117, "Communications officer NAVESH"},
                                                 {118, "Navigator VASSOV"}}};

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
