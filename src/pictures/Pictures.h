// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The game's pictures, rendered from their drawings when the program is built and kept
// in the program's resources under their numbers or names ("101", "BITBTN1").
QImage PictureResource(int number);
QImage PictureResource(const QString& name);

// The picture drawn afresh from its drawing at size pixels: with its transparency, or
// opaque on black as the build renders it.
QImage DrawPicture(const QString& name, QSize size, bool alpha);

// The picture for showing at its own size on a screen of the given device pixel ratio, in
// as many device pixels, with that ratio set: the stored one at ratio 1; up to ratio 2 the
// one stored twice as large where there is one, brought to size; else drawn afresh from
// its drawing.
QImage PictureForRatio(const QString& name, qreal ratio);

// A 128 x 128 picture stretched to one sector of the sector view. A keyed picture keeps
// the colour of its bottom-left pixel, exactly, as its key: everywhere outside the subject
// and at its own bottom-left pixel, with no blend of key and subject at the edges.
QImage StretchToSector(const QImage& source, QSize size, bool keyed);

// Picture number for a sector of size device pixels at the device pixel ratio: stretched
// from the stored picture at ratio 1, else drawn at that size; keyed as StretchToSector.
QImage SectorPicture(int number, QSize size, bool keyed, qreal ratio);
