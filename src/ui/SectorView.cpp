#include "SectorView.h"

#include "DrawingRatio.h"
#include "Pictures.h"
#include "SectorViewAccessible.h"

#include <QPainter>

#include <algorithm>

namespace {

// Source pictures of SectorPictures and whether each is drawn with its key left out.
constexpr std::array<std::pair<int, bool>, 6> SectorSources{
    {{102, false}, {103, true}, {104, true}, {105, true}, {106, true}, {101, false}}};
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

void RSectorView::PreparePictures() {
    PreparedRatio = DrawingRatio(*this);
    Hatch = ROutOfOrderHatch(PreparedRatio);
    const QSize device = DeviceSize();
    PreparedSize = device;
    const QSize sector(device.width() / 8, device.height() / 8);
    for (std::size_t i = 0; i < SectorSources.size(); ++i) {
        const auto [number, keyed] = SectorSources[i];
        SectorPictures[i] = SectorPicture(number, sector, keyed, PreparedRatio);
    }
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
    if (code == 1) {
        const QRgb glow = GlowColour(*Shields);
        CombineInto(Composed, SectorPictures[0], x, y,
                    [glow](QRgb, QRgb over) { return Scaled(over, glow); });
        DrawKeyed(Composed, SectorPictures[1], x, y);
    } else if (code >= 2 && code <= 4) {
        DrawKeyed(Composed, SectorPictures[code], x, y);
    } else if (code == 5) {
        DrawOr(Composed, SectorPictures[5], x, y);
    } else if (code >= 11 && code <= 19) {
        DrawOr(Composed, ExplosionPictures[code - 11], x, y);
    }
}
