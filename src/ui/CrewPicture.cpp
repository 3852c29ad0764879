#include "CrewPicture.h"

#include "Pictures.h"

#include <QPainter>

#include <array>

namespace {

// Portraits by crew index: captain, science officer, chief engineer, helm, communications,
// navigator.
constexpr std::array<int, 6> Portraits{119, 121, 120, 116, 117, 118};

} // namespace

RCrewPictureBox::RCrewPictureBox(QWidget* parent) : QWidget(parent) {}

void RCrewPictureBox::ShowCrewMember(int crew) {
    CrewPicture = PictureResource(Portraits.at(crew));
    CrewPictureShown = true;
    repaint();
}

void RCrewPictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (CrewPictureShown)
        painter.drawImage(0, 0, CrewPicture);
    else
        painter.fillRect(rect(), Qt::black);
}
