// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QtColour.h"

#include <QImage>
#include <QPainter>

// A glyph picture as a cell of the given colour shows it: white dots in the colour, black
// none of it, and a grey part of a dot that share of it.
inline QImage Coloured(const QImage& glyph, RColour colour) {
    QImage cell = glyph.convertToFormat(QImage::Format_RGB32);
    const QRgb rgb = QtRgb(colour);
    const auto share = [](int channel, int grey) { return (channel * grey + 127) / 255; };
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            const int grey = qGray(cell.pixel(x, y));
            cell.setPixel(
                x, y,
                qRgb(share(qRed(rgb), grey), share(qGreen(rgb), grey), share(qBlue(rgb), grey)));
        }
    return cell;
}

// The same in a cell of the given size: cut at the cell's edges, black below the glyph.
inline QImage ShownInCell(const QImage& glyph, RColour colour, QSize size) {
    QImage cell(size, QImage::Format_RGB32);
    cell.fill(Qt::black);
    QPainter(&cell).drawImage(0, 0, Coloured(glyph, colour));
    return cell;
}
