// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QWidget;

// A window drawn larger or smaller than designed says so here; its controls keep their
// designed sizes in mind and draw every picture afresh at the real size, never by
// stretching a finished one.
void SetDesignScale(QWidget& window, qreal scale);

// How much larger than designed the window of widget is drawn: 1 unless it said.
qreal DesignScale(const QWidget& widget);

// Device pixels per designed pixel: the screen's pixel ratio times the design scale.
qreal DrawingRatio(const QWidget& widget);
