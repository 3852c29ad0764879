// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIconEngine>

// Gives a button glyph at any size in device pixels: the stored picture where its size
// is asked for, else the picture drawn afresh at that size. A disabled button's glyph is
// made from it as the style makes one.
class RPictureIconEngine : public QIconEngine {
public:
    explicit RPictureIconEngine(const QString& name);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& device, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QIconEngine* clone() const override;

private:
    const QString Name;
};

// A button glyph, sharp at whatever size the button shows it: the stored picture where it
// fits the device pixels exactly, else drawn afresh at that size.
QIcon PictureIcon(const QString& name);
