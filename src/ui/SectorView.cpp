// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SectorView.h"

#include "DrawingRatio.h"
#include "Pictures.h"
#include "SectorViewAccessible.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

// The source picture of each of SectorPictures and whether it is drawn with its key left
// out, in their order.
struct RSectorSource {
    int Code;
    int Picture;
    bool Keyed;
};
constexpr std::array<RSectorSource, 6> SectorSources{{{RSectorView::GlowPicture, 102, false},
                                                      {SectorContents::Ship, 103, true},
                                                      {SectorContents::Gressik, 104, true},
                                                      {SectorContents::Starbase, 105, true},
                                                      {SectorContents::Star, 106, true},
                                                      {SectorContents::Torpedo, 101, false}}};
static_assert(SectorSources.size() == std::tuple_size_v<decltype(RSectorView::SectorPictures)>);
// The explosion frames in time order; the last few sparks are picture 107.
constexpr std::array<int, 9> ExplosionSources{108, 109, 110, 111, 112, 113, 114, 115, 107};

constexpr QRgb Black = 0xFF000000;

// Combines picture into target with its top-left at (x, y), pixel by pixel, clipped to
// the target.
template <typename Operation>
void CombineInto(QImage& target, const QImage& picture, int x, int y, Operation combine) {
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(source.width(), target.width() - x);
    const int height = std::min(source.height(), target.height() - y);
    for (int row = 0; row < height; ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y + row)) + x;
        for (int column = 0; column < width; ++column)
            out[column] = combine(out[column], in[column]);
    }
}

void DrawKeyed(QImage& target, const QImage& picture, int x, int y) {
    if (picture.isNull())
        return;
    const QRgb key = picture.pixel(0, picture.height() - 1);
    CombineInto(target, picture, x, y,
                [key](QRgb under, QRgb over) { return over == key ? under : over; });
}

void DrawOr(QImage& target, const QImage& picture, int x, int y) {
    CombineInto(target, picture, x, y, [](QRgb under, QRgb over) { return under | over; });
}

// Scales each channel of picture by the same channel of colour: black stays black, white
// takes the colour, and every grey between gives a proportional share of it.
QRgb Scaled(QRgb picture, QRgb colour) {
    const auto channel = [](int p, int c) { return p * c / 255; };
    return qRgb(channel(qRed(picture), qRed(colour)), channel(qGreen(picture), qGreen(colour)),
                channel(qBlue(picture), qBlue(colour)));
}

// The yellow of the ship's glow: black without shields, full at 2000 units.
QRgb GlowColour(double shields) {
    const int v = std::clamp(static_cast<int>(shields / 2000 * 256), 0, 255);
    return qRgb(v, v, 0);
}

} // namespace

RSectorView::RSectorView(QWidget* parent) : QWidget(parent) {
    InstallSectorViewAccessibility();
}

std::pair<int, int> RSectorView::SectorAt(QPoint point) const {
    const int row = std::clamp(point.y() * 8 / std::max(height(), 1), 0, 7) + 1;
    const int col = std::clamp(point.x() * 8 / std::max(width(), 1), 0, 7) + 1;
    return {row, col};
}

QRect RSectorView::SectorRect(int row, int col) const {
    const int left = width() * (col - 1) / 8;
    const int top = height() * (row - 1) / 8;
    return QRect(left, top, width() * col / 8 - left, height() * row / 8 - top);
}

// The tip names the sector under the mouse and what stands there, and follows the mouse
// from sector to sector.
bool RSectorView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (!Shown) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const auto [row, col] = SectorAt(help->pos());
    QToolTip::showText(help->globalPos(), SectorText(row, col), this, SectorRect(row, col));
    return true;
}

void RSectorView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()) ||
        !SectorClicked)
        return;
    const auto [row, col] = SectorAt(event->position().toPoint());
    SectorClicked(row, col);
}

void RSectorView::PreparePictures() {
    PreparedRatio = DrawingRatio(*this);
    Hatch = ROutOfOrderHatch(PreparedRatio);
    const QSize device = DeviceSize();
    PreparedSize = device;
    const QSize sector(device.width() / 8, device.height() / 8);
    for (const RSectorSource& source : SectorSources)
        SectorPictures.at(source.Code) =
            SectorPicture(source.Picture, sector, source.Keyed, PreparedRatio);
    for (std::size_t i = 0; i < ExplosionSources.size(); ++i)
        ExplosionPictures[i] = SectorPicture(ExplosionSources[i], sector, false, PreparedRatio);
}

QSize RSectorView::DeviceSize() const {
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

void RSectorView::ActivateSectorView() {
    Working = true;
    repaint();
    AnnounceContents();
}

void RSectorView::DeactivateSectorView() {
    Working = false;
    repaint();
    AnnounceContents();
}

void RSectorView::paintEvent(QPaintEvent*) {
    if (!Shown || !Codes || !Shields)
        return;
    // A move to a screen of another ratio, or a window drawn at another size, shows first
    // as a repaint.
    if (PreparedRatio != DrawingRatio(*this) || PreparedSize != DeviceSize())
        PreparePictures();
    Compose();
    QPainter(this).drawImage(0, 0, Composed);
}

void RSectorView::Compose() {
    const QSize device = DeviceSize();
    if (Composed.size() != device)
        Composed = QImage(device, QImage::Format_RGB32);
    Composed.setDevicePixelRatio(devicePixelRatioF());
    Composed.fill(Black);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            DrawSector((*Codes)[row][column], device.width() * column / 8,
                       device.height() * row / 8);
    if (!Working)
        for (int y = 0; y < Composed.height(); ++y)
            Hatch.HatchLine(reinterpret_cast<QRgb*>(Composed.scanLine(y)), Composed.width(), 0, y);
}

void RSectorView::DrawSector(int code, int x, int y) {
    if (code == SectorContents::Ship) {
        const QRgb glow = GlowColour(*Shields);
        CombineInto(Composed, SectorPictures[GlowPicture], x, y,
                    [glow](QRgb, QRgb over) { return Scaled(over, glow); });
        DrawKeyed(Composed, SectorPictures[SectorContents::Ship], x, y);
    } else if (code == SectorContents::Gressik || code == SectorContents::Starbase ||
               code == SectorContents::Star) {
        DrawKeyed(Composed, SectorPictures[code], x, y);
    } else if (code == SectorContents::Torpedo) {
        DrawOr(Composed, SectorPictures[SectorContents::Torpedo], x, y);
    } else if (code >= SectorContents::FirstExplosionFrame &&
               code <= SectorContents::LastExplosionFrame) {
        DrawOr(Composed, ExplosionPictures[code - SectorContents::FirstExplosionFrame], x, y);
    }
}
