#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The game's pictures, rendered from their drawings when the program is built and kept
// in the program's resources under their numbers or names ("101", "BITBTN1").
QImage PictureResource(int number);
QImage PictureResource(const QString& name);

// A 128 x 128 picture stretched to one sector of the sector view. A keyed picture keeps
// the colour of its bottom-left pixel, exactly, as its key: everywhere outside the subject
// and at its own bottom-left pixel, with no blend of key and subject at the edges.
QImage StretchToSector(const QImage& source, QSize size, bool keyed);
