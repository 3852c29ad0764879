// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The pixels alone, as 32-bit RGB with no device pixel ratio: pictures drawn at different
// ratios compare pixel by pixel.
inline QImage Plain(const QImage& picture) {
    QImage plain = picture.convertToFormat(QImage::Format_RGB32);
    plain.setDevicePixelRatio(1);
    return plain;
}

// Whether picture, in device pixels at ratio 2, has detail finer than a 1x picture
// enlarged twice could show: some two-by-two block at even coordinates that is not of one
// colour. An enlargement by nearest neighbour repeats each pixel as exactly such a block.
inline bool HasDeviceDetail(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                image.pixel(x + 1, y + 1) != corner)
                return true;
        }
    return false;
}

// The picture enlarged twice by nearest neighbour, as a 1x picture looks when shown on a
// screen of ratio 2 without being drawn again.
inline QImage Enlarged(const QImage& picture) {
    return picture.convertToFormat(QImage::Format_RGB32)
        .scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
