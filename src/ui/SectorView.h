// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameCodes.h"
#include "OutOfOrderHatch.h"
#include "QuadrantTable.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

// The sector view: the current quadrant as an 8 x 8 grid of pictures on black, with the
// ship's glow following the shields, the torpedo in flight and explosion frames. Out of
// order, a red cross-hatch lies over all of it. All of it is drawn in device pixels at the
// device pixel ratio of the screen the view shows on. A screen reader reads what stands
// where, as text.
class RSectorView : public QWidget {
public:
    explicit RSectorView(QWidget* parent = nullptr);

    // While false the view paints nothing at all: the window shows through.
    bool Shown = false;
    bool Working = true;
    // The game's sector codes and shield energy; the view draws nothing until both are set.
    const QuadrantTable<int>* Codes = nullptr;
    const double* Shields = nullptr;
    // One sector each, in device pixels, by the sector code they show: the ship, an enemy,
    // a starbase, a star, a torpedo; in the empty sector's place, the ship's glow.
    std::array<QImage, SectorContents::Torpedo + 1> SectorPictures;
    static constexpr int GlowPicture = SectorContents::Empty;
    // One sector each, in device pixels: the explosion frames in time order.
    std::array<QImage, SectorContents::ExplosionFrames> ExplosionPictures;

    // Sizes every picture to one eighth of the view's width and height in device pixels.
    // A paint on a screen of another ratio prepares them again.
    void PreparePictures();
    // Mark the view working or out of order; both repaint before they return, and tell a
    // listening screen reader what changed.
    void ActivateSectorView();
    void DeactivateSectorView();

    // What the view shows, one line for each thing in it, in the game's words: the ship,
    // the enemy ships, starbases, stars, a torpedo and explosions, each kind row by row,
    // as "GRESSIK AT SECTOR 2,7". Empty while the view shows nothing.
    QString ContentsText() const;
    // What the mouse finds at a sector (row and column 1 to 8): "SECTOR 4,7: GRESSIK", or the
    // sector alone where nothing stands.
    QString SectorText(int row, int col) const;
    // Told of a left click on a sector, by its row and column 1 to 8.
    std::function<void(int row, int col)> SectorClicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Composed afresh on every paint, in device pixels, then drawn in one go.
    QImage Composed;
    // The drawing ratio and the size in device pixels the pictures and the hatch are
    // prepared for.
    qreal PreparedRatio = 0;
    QSize PreparedSize;
    ROutOfOrderHatch Hatch;
    // What a screen reader last read or was told, and whether the view was working then;
    // unset while no reader listens.
    std::optional<QString> AnnouncedText;
    bool AnnouncedWorking = true;
    friend class RSectorViewAccessible; // notes the text it hands out

    QSize DeviceSize() const;
    // The sector under a point of the view, row and column 1 to 8, and its square.
    std::pair<int, int> SectorAt(QPoint point) const;
    QRect SectorRect(int row, int col) const;
    void Compose();
    void DrawSector(int code, int x, int y);
    void AnnounceContents();
};
