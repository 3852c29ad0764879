// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QtColour.h"

#include <QImage>
#include <QPainter>

// A glyph picture as a cell of the given colour shows it: each pixel ANDed with the colour.
inline QImage Coloured(const QImage& glyph, RColour colour) {
    QImage cell = glyph.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            cell.setPixel(x, y, cell.pixel(x, y) & QtRgb(colour));
    return cell;
}

// The same in a cell of the given size: cut at the cell's edges, black below the glyph.
inline QImage ShownInCell(const QImage& glyph, RColour colour, QSize size) {
    QImage cell(size, QImage::Format_RGB32);
    cell.fill(Qt::black);
    QPainter(&cell).drawImage(0, 0, Coloured(glyph, colour));
    return cell;
}
