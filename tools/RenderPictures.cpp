// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// render_pictures: draws one SVG picture at its own size into a BMP or PNG, at build time.
//
//   render_pictures [--key RRGGBB | --alpha] [--scale N | --size N] picture.svg
//                   picture.bmp|picture.png
//
// Without options the picture is opaque, on black wherever the drawing leaves it bare,
// and saved as 24-bit. --key gives the picture that background colour, exactly, and a
// subject with hard edges: the sector view leaves the key colour out, and a blended edge
// pixel would show as a pale fringe. --alpha keeps the transparency (button glyphs, as PNG).
// --scale draws the picture N times larger, for screens of device pixel ratio N.
// --size draws the picture N x N pixels instead (the program icon at each theme size).

#include "KeyOutside.h"
#include "RenderDrawing.h"

#include <QColor>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QImage>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// QtSvg only warns about what it cannot draw; such a drawing must stop the build rather
// than ship half drawn.
bool Warned = false;

void NoteWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "render_pictures: %s\n", qPrintable(message));
    if (type != QtDebugMsg && type != QtInfoMsg)
        Warned = true;
}

int Fail(const QString& message) {
    std::fprintf(stderr, "render_pictures: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    qInstallMessageHandler(NoteWarning);
    QCommandLineParser parser;
    const QCommandLineOption keyOption(QStringLiteral("key"),
                                       QStringLiteral("Background colour left out of the picture."),
                                       QStringLiteral("RRGGBB"));
    const QCommandLineOption alphaOption(QStringLiteral("alpha"),
                                         QStringLiteral("Keep the transparency."));
    const QCommandLineOption scaleOption(QStringLiteral("scale"),
                                         QStringLiteral("Draw the picture this many times larger."),
                                         QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption sizeOption(QStringLiteral("size"),
                                        QStringLiteral("Draw the picture N x N pixels."),
                                        QStringLiteral("N"));
    parser.addOptions({keyOption, alphaOption, scaleOption, sizeOption});
    parser.addPositionalArgument(QStringLiteral("svg"), QStringLiteral("The drawing."));
    parser.addPositionalArgument(QStringLiteral("picture"),
                                 QStringLiteral("The picture to write, .bmp or .png."));
    parser.process(application);
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2)
        return Fail(QStringLiteral("expected a drawing and a picture file"));

    QSvgRenderer drawing(files[0]);
    if (!drawing.isValid() || drawing.defaultSize().isEmpty())
        return Fail(QStringLiteral("cannot read %1").arg(files[0]));
    const int scale = parser.value(scaleOption).toInt();
    if (scale < 1)
        return Fail(QStringLiteral("bad scale %1").arg(parser.value(scaleOption)));
    QSize size = drawing.defaultSize() * scale;
    if (parser.isSet(sizeOption)) {
        const int side = parser.value(sizeOption).toInt();
        if (side <= 0)
            return Fail(QStringLiteral("bad size %1").arg(parser.value(sizeOption)));
        size = QSize(side, side);
    }

    QImage picture;
    if (parser.isSet(keyOption)) {
        const QColor key(QLatin1Char('#') + parser.value(keyOption));
        if (!key.isValid())
            return Fail(QStringLiteral("bad key colour %1").arg(parser.value(keyOption)));
        picture = KeyOutside(RenderDrawing(drawing, size, qRgba(0, 0, 0, 0)), key.rgb())
                      .convertToFormat(QImage::Format_RGB888);
    } else if (parser.isSet(alphaOption)) {
        picture =
            RenderDrawing(drawing, size, qRgba(0, 0, 0, 0)).convertToFormat(QImage::Format_ARGB32);
    } else {
        picture =
            RenderDrawing(drawing, size, qRgb(0, 0, 0)).convertToFormat(QImage::Format_RGB888);
    }
    if (Warned)
        return Fail(QStringLiteral("cannot draw all of %1").arg(files[0]));
    if (!picture.save(files[1])) // the file's suffix names the format
        return Fail(QStringLiteral("cannot write %1").arg(files[1]));
    return 0;
}
