// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureIconEngine.h"

#include "Pictures.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

RPictureIconEngine::RPictureIconEngine(const QString& name) : Name(name) {}

void RPictureIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state) {
    // The glyph is made in device pixels: a 16 x 16 rectangle at ratio 1.5 asks for 24 x 24, and
    // the pixmap, marked with that ratio, fills the rectangle without being stretched.
    const qreal ratio = painter->device()->devicePixelRatioF();
    painter->drawPixmap(rect,
                        scaledPixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state, ratio));
}

QPixmap RPictureIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return scaledPixmap(size, mode, state, 1);
}

// Qt asks with the size in device pixels already.
QPixmap RPictureIconEngine::scaledPixmap(const QSize& device, QIcon::Mode mode, QIcon::State,
                                         qreal scale) {
    const QImage stored = PictureResource(Name);
    // A redrawn picture has an alpha channel only where the stored one has.
    const QImage picture =
        device == stored.size() ? stored : DrawPicture(Name, device, stored.hasAlphaChannel());
    QPixmap pixmap = QPixmap::fromImage(picture);
    // The style derives the other modes from the normal picture, with the application's palette.
    if (mode != QIcon::Normal) {
        QStyleOption option;
        option.palette = QApplication::palette();
        pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }
    // Set last, so that it also holds for a pixmap the style has just made.
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

QIconEngine* RPictureIconEngine::clone() const {
    return new RPictureIconEngine(Name);
}

QIcon PictureIcon(const QString& name) {
    // The icon takes ownership of the engine.
    return QIcon(new RPictureIconEngine(name));
}
