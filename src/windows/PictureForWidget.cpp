// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureForWidget.h"

#include "DrawingRatio.h"
#include "Pictures.h"

#include <QWidget>

// Marking the picture with the widget's device pixel ratio sets its logical size: 300 pixels at
// 1.5 are drawn 200 wide.
QImage PictureForWidget(const QString& name, const QWidget& widget) {
    QImage picture = PictureForRatio(name, DrawingRatio(widget));
    picture.setDevicePixelRatio(widget.devicePixelRatioF());
    return picture;
}
