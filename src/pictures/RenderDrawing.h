// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// A drawing rendered smoothly at size pixels over background: transparent for a subject
// that keeps its transparency or is keyed afterwards, black for an opaque picture. The
// build renders the stored pictures with it, the game the pictures for other pixel ratios.
inline QImage RenderDrawing(QSvgRenderer& drawing, QSize size, QRgb background) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter);
    return picture;
}
