// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include <cstdlib>

// What is wrong with a keyed picture, or an empty text: the key must fill the border
// exactly, and no pixel may lie between key and subject, as a blend of the two would (a
// subject pixel stays at least FarFromKey in summed channel distance from its key). The
// subject must be the picture, not a speck on it.
inline QString KeyedPictureFault(const QImage& picture, QRgb key) {
    constexpr int FarFromKey = 96;
    const auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b));
    };
    const int width = picture.width();
    const int height = picture.height();
    int subject = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            if (border && pixel != key)
                return QStringLiteral("subject at border pixel %1,%2").arg(x).arg(y);
            if (pixel == key)
                continue;
            ++subject;
            if (distance(pixel, key) < FarFromKey)
                return QStringLiteral("pixel %1,%2 = %3 is a blend with the key")
                    .arg(x)
                    .arg(y)
                    .arg(pixel, 8, 16);
        }
    if (subject <= width * height / 10)
        return QStringLiteral("only %1 subject pixels").arg(subject);
    return {};
}
