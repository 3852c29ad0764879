#include "Pictures.h"

#include "KeyOutside.h"

#include <QFile>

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

QImage StretchToSector(const QImage& source, QSize size, bool keyed) {
    if (!keyed)
        return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    const QRgb key = source.pixel(0, source.height() - 1) | 0xFF000000;
    QImage stretched = KeyOutside(
        WithoutKey(source, key).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), key);
    // The sector view takes the key from this pixel, even where the subject comes close.
    if (!stretched.isNull())
        stretched.setPixel(0, stretched.height() - 1, key);
    return stretched;
}
