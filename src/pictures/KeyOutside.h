// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// A subject drawn or scaled on transparent, made opaque with hard edges: pixels at least
// half covered take the subject's own colour, the rest exactly the key. Blending the
// subject's edge with the key instead would leave a fringe once the key is left out.
inline QImage KeyOutside(const QImage& subject, QRgb key) {
    const QImage premultiplied = subject.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage keyed(subject.size(), QImage::Format_RGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            out[x] = qAlpha(in[x]) >= 128 ? qUnpremultiply(in[x]) | 0xFF000000 : key | 0xFF000000;
    }
    return keyed;
}
