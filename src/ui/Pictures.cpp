/*
 * Loads the stored pictures from the program's resources and produces them at other sizes, either
 * by smoothly scaling the stored pixels or by rendering the SVG drawing of the same name. At a
 * ratio of exactly 1 the stored picture is the source; at another ratio the drawing is rendered at
 * the wanted size, while the stored picture still supplies its key, its alpha or its size. Keyed
 * pictures pass through KeyOutside on both routes and then have the key written into their
 * bottom-left pixel.
 */
#include "Pictures.h"

#include "KeyOutside.h"
#include "RenderDrawing.h"

#include <QFile>
#include <QGuiApplication>
#include <QPixmap>

namespace {

// The subject alone, on transparent: smooth scaling then blends it only with nothing.
QImage WithoutKey(const QImage& source, QRgb key) {
    QImage subject = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < subject.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(subject.scanLine(y));
        for (int x = 0; x < subject.width(); ++x)
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return subject.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The alpha is forced to 255 so that the key equals the opaque ARGB32 pixels WithoutKey compares
// it with.
QRgb KeyOf(const QImage& picture) {
    return picture.pixel(0, picture.height() - 1) | 0xFF000000;
}

// The sector view takes the key from the bottom-left pixel, even where the subject comes
// close.
QImage WithKeyAtBottomLeft(QImage picture, QRgb key) {
    if (!picture.isNull())
        picture.setPixel(0, picture.height() - 1, key);
    return picture;
}

} // namespace

QImage PictureResource(int number) {
    return PictureResource(QString::number(number));
}

QImage PictureResource(const QString& name) {
    const QString opaque = QStringLiteral(":/pictures/%1.bmp").arg(name);
    if (QFile::exists(opaque))
        return QImage(opaque, "BMP");
    return QImage(QStringLiteral(":/pictures/%1.png").arg(name), "PNG");
}

QImage DrawPicture(const QString& name, QSize size, bool keyed) {
    QSvgRenderer drawing(QStringLiteral(":/drawings/%1.svg").arg(name));
    const QImage stored = PictureResource(name);
    if (keyed) {
        const QRgb key = KeyOf(stored);
        return WithKeyAtBottomLeft(KeyOutside(RenderDrawing(drawing, size, qRgba(0, 0, 0, 0)), key),
                                   key);
    }
    // The stored picture decides the background: one without an alpha channel is drawn on opaque
    // black.
    if (stored.hasAlphaChannel())
        return RenderDrawing(drawing, size, qRgba(0, 0, 0, 0))
            .convertToFormat(QImage::Format_ARGB32);
    return RenderDrawing(drawing, size, qRgb(0, 0, 0)).convertToFormat(QImage::Format_RGB32);
}

QImage PictureForRatio(const QString& name, qreal ratio) {
    QImage stored = PictureResource(name);
    if (ratio == 1)
        return stored;
    // A 128 x 128 picture at ratio 1.5 is drawn at 192 x 192; the ratio set on it keeps it 128 x
    // 128 in layout.
    QImage picture = DrawPicture(name, (QSizeF(stored.size()) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QIcon PictureIcon(const QString& name) {
    QIcon icon(QPixmap::fromImage(PictureResource(name)));
    if (const qreal ratio = qApp->devicePixelRatio(); ratio != 1)
        icon.addPixmap(QPixmap::fromImage(PictureForRatio(name, ratio)));
    return icon;
}

QImage StretchToSector(const QImage& source, QSize size, bool keyed) {
    if (!keyed)
        return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    const QRgb key = KeyOf(source);
    return WithKeyAtBottomLeft(
        KeyOutside(
            WithoutKey(source, key).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
            key),
        key);
}

QImage SectorPicture(int number, QSize size, bool keyed, qreal ratio) {
    // The size is in device pixels already, so no ratio is set on the result.
    if (ratio == 1)
        return StretchToSector(PictureResource(number), size, keyed);
    return DrawPicture(QString::number(number), size, keyed);
}
