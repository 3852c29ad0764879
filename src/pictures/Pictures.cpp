// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"

#include "KeyOutside.h"
#include "ReadImage.h"
#include "RenderDrawing.h"

#include <QFile>

namespace {

// The subject alone, on transparent: smooth scaling then blends it only with nothing.
QImage WithoutKey(const QImage& source, QRgb key) {
    // In this format a pixel reads as plain alpha and colour, so it can be compared directly with
    // the key, which KeyOf makes fully opaque.
    QImage subject = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < subject.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(subject.scanLine(y));
        for (int x = 0; x < subject.width(); ++x)
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return subject.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A subject on transparent made opaque on the key with hard edges. The sector view takes
// the key from the bottom-left pixel, even where the subject comes close.
QImage OnKey(const QImage& subject, QRgb key) {
    // A null image has no corner pixel to set, hence the test that follows.
    QImage keyed = KeyOutside(subject, key);
    if (!keyed.isNull())
        keyed.setPixel(0, keyed.height() - 1, key);
    return keyed;
}

QRgb KeyOf(const QImage& picture) {
    // The alpha is forced to full because the key ends up in pictures that hold only opaque
    // pixels.
    return picture.pixel(0, picture.height() - 1) | 0xFF000000;
}

QImage Drawn(const QString& name, QSize size, QRgb background) {
    QSvgRenderer drawing(QStringLiteral(":/drawings/%1.svg").arg(name));
    return RenderDrawing(drawing, size, background);
}

} // namespace

QImage DrawPicture(const QString& name, QSize size, bool alpha) {
    // The renderer works with premultiplied colours; the conversion gives callers plain ones, with
    // the transparency kept.
    if (alpha)
        return Drawn(name, size, qRgba(0, 0, 0, 0)).convertToFormat(QImage::Format_ARGB32);
    return Drawn(name, size, qRgb(0, 0, 0)).convertToFormat(QImage::Format_RGB32);
}

QImage PictureResource(int number) {
    return PictureResource(QString::number(number));
}

QImage PictureResource(const QString& name) {
    const QString opaque = QStringLiteral(":/pictures/%1.bmp").arg(name);
    // The opaque BMP is tried first, then the PNG. With neither there the result is a null image,
    // which PictureForRatio relies on to tell that no @2x picture is stored.
    if (QFile::exists(opaque))
        return ReadImage(opaque, "BMP");
    return ReadImage(QStringLiteral(":/pictures/%1.png").arg(name), "PNG");
}

QImage PictureForRatio(const QString& name, qreal ratio) {
    const QImage stored = PictureResource(name);
    if (ratio == 1)
        return stored;
    // A 128 x 128 picture at ratio 1.5 needs 192 x 192 device pixels. A stored 256 x 256 one is
    // scaled down to that; at ratio 3 it would have to be enlarged, so the drawing is rendered at
    // 384 x 384 instead.
    const QSize size = (QSizeF(stored.size()) * ratio).toSize();
    const QImage large = PictureResource(name + QStringLiteral("@2x"));
    QImage picture = !large.isNull() && ratio <= 2
                         ? large.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         : DrawPicture(name, size, stored.hasAlphaChannel());
    // Without the ratio set, the 192 pixels would show at 192 units wide instead of 128.
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QImage StretchToSector(const QImage& source, QSize size, bool keyed) {
    if (!keyed)
        return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    // The key is read before WithoutKey clears it, and put back only after scaling, so that
    // smoothing cannot mix it into the subject's edge.
    const QRgb key = KeyOf(source);
    return OnKey(
        WithoutKey(source, key).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), key);
}

QImage SectorPicture(int number, QSize size, bool keyed, qreal ratio) {
    const QImage stored = PictureResource(number);
    if (ratio == 1)
        return StretchToSector(stored, size, keyed);
    const QString name = QString::number(number);
    // The fresh drawing lies on transparent and has no key colour of its own, so the key comes
    // from the stored picture, the same one as at ratio 1.
    if (keyed)
        return OnKey(Drawn(name, size, qRgba(0, 0, 0, 0)), KeyOf(stored));
    return DrawPicture(name, size, false);
}
