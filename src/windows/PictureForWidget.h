// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

class QWidget;

// The picture for widget: made as PictureForRatio at the widget's drawing ratio, and shown
// at its own size times the scale of the widget's window.
QImage PictureForWidget(const QString& name, const QWidget& widget);
