// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawingRatio.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr char ScaleProperty[] = "quorvexDesignScale";
} // namespace

void SetDesignScale(QWidget& window, qreal scale) {
    window.setProperty(ScaleProperty, scale);
}

qreal DesignScale(const QWidget& widget) {
    // The scale is looked up on the top-level window, so one set on a widget inside it has no
    // effect.
    const QVariant scale = widget.window()->property(ScaleProperty);
    return scale.isValid() ? scale.toReal() : 1.0;
}

qreal DrawingRatio(const QWidget& widget) {
    // A pixel ratio of 2 at scale 1.5 gives 3.
    return widget.devicePixelRatioF() * DesignScale(widget);
}
