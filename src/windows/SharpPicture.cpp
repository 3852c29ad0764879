// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SharpPicture.h"

#include "DrawingRatio.h"
#include "PictureForWidget.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace {

// Keeps one label's picture at the label's ratio and paints it in place. The label's own
// drawing misplaces a picture at some fractional ratios; drawn here at the top left, each
// picture pixel lands on one device pixel.
class RSharpPicture : public QObject {
public:
    RSharpPicture(QLabel* label, const QString& name) : QObject(label), Name(name) {}

    void Fit(QLabel* label) {
        if (label->pixmap().isNull() || FittedRatio != DrawingRatio(*label)) {
            label->setPixmap(QPixmap::fromImage(PictureForWidget(Name, *label)));
            FittedRatio = DrawingRatio(*label);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        auto* label = static_cast<QLabel*>(watched);
        // A move to a screen of another ratio, or a window drawn at another size, shows
        // first as a paint.
        Fit(label);
        QPainter(label).drawPixmap(0, 0, label->pixmap());
        return true;
    }

private:
    const QString Name;
    qreal FittedRatio = 0;
};

} // namespace

// The picture is read at the label's first paint: a window that scales to its screen as
// it shows would otherwise read it twice, once at the ratio it had before.
void ShowSharpPicture(QLabel* label, const QString& name) {
    label->installEventFilter(new RSharpPicture(label, name));
}
