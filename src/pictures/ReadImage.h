// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QImageReader>

// The image file at path, read as format ("BMP", "PNG"). Left to guess the format, Qt
// would first load every image format plugin installed to ask each whether it reads it.
inline QImage ReadImage(const QString& path, const char* format) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
