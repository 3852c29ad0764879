// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignLayout.h"

#include "DrawingRatio.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Qt's own parts of a control (a tab widget's tab bar and page stack) are placed by it.
bool PlacedByQt(const QWidget& widget) {
    // A parent's layout sets its children's rectangles again whenever it runs, so a place given
    // from here would not last.
    const QWidget* parent = widget.parentWidget();
    return (parent && parent->layout()) || widget.objectName().startsWith(QLatin1String("qt_"));
}

} // namespace

QFont DesignFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

void ShowWhiteText(QLabel& label) {
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    label.setPalette(colours);
}

RDesignLayout::RDesignLayout(QWidget& window, QSize designSize)
    : Window(window), DesignSize(designSize), WindowFont(window.font()) {
    // Child windows such as dialogs are skipped, as they have a place of their own on the screen.
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            Adopt(*child);
}

void RDesignLayout::Adopt(QWidget& widget) {
    // Everything is recorded before anything is shown: a scaled font set on a parent passes down
    // to its children, and would then be recorded as their design font.
    AdoptOne(widget);
    for (QWidget* child : widget.findChildren<QWidget*>())
        if (!child->isWindow())
            AdoptOne(*child);
    Show(widget, Designs.value(&widget));
    for (QWidget* child : widget.findChildren<QWidget*>())
        if (const auto design = Designs.constFind(child); design != Designs.cend())
            Show(*child, *design);
}

void RDesignLayout::AdoptOne(QWidget& widget) {
    // The first record stands. By now the widget may have its scaled geometry, which would be
    // taken for the design's.
    if (Designs.contains(&widget))
        return;
    // The style may still change the font on polishing, so that is done before the font is read.
    widget.ensurePolished();
    RDesigned design;
    design.Widget = &widget;
    design.Geometry = widget.geometry();
    design.Placed = !PlacedByQt(widget);
    // A control with a font of its own is given its font at every scale; the others take
    // the window's.
    design.OwnFont = widget.testAttribute(Qt::WA_SetFont);
    design.Font = widget.font();
    if (const auto* frame = qobject_cast<QFrame*>(&widget))
        design.LineWidth = frame->lineWidth();
    if (const auto* button = qobject_cast<QAbstractButton*>(&widget))
        design.IconSize = button->iconSize();
    Designs.insert(&widget, design);
    // Connected in this object's name, so that the connection goes with it.
    connect(&widget, &QObject::destroyed, this, [this, gone = &widget] { Designs.remove(gone); });
}

void RDesignLayout::FitToWindow() {
    const QSize room = Window.size();
    // The tighter direction decides. A design of 1018 x 740 in a window of 2036 x 1110 gives
    // ratios 2 and 1.5, so the scale is 1.5, the design shows as 1527 x 1110 and its origin is
    // (254, 0).
    ScaleNow = std::min(double(room.width()) / DesignSize.width(),
                        double(room.height()) / DesignSize.height());
    const QSize shown = Scaled(QRect(QPoint(), DesignSize), ScaleNow).size();
    OriginNow = QPoint((room.width() - shown.width()) / 2, (room.height() - shown.height()) / 2);
    SetDesignScale(Window, ScaleNow);
    // Scaled from the font kept at construction, not from the current one, or repeated fits would
    // multiply up.
    Window.setFont(ScaledFont(WindowFont));
    for (const RDesigned& design : std::as_const(Designs))
        Show(*design.Widget, design);
}

QRect RDesignLayout::DesignGeometry(const QWidget& widget) const {
    return Designs.value(&widget).Geometry;
}

void RDesignLayout::Move(QWidget& widget, QPoint designPosition) {
    const auto design = Designs.find(&widget);
    if (design == Designs.end())
        return;
    design->Geometry.moveTopLeft(designPosition);
    Show(widget, *design);
}

QRect RDesignLayout::Scaled(const QRect& design, qreal scale) {
    // Edges are rounded, not widths. At scale 1.5, a control at x 1, 1 wide, runs from 2 to 3, and
    // its neighbour at x 2, 1 wide, from 3 to 5: the widths differ but they still touch.
    const auto at = [scale](int designed) { return int(std::lround(designed * scale)); };
    const QPoint topLeft(at(design.x()), at(design.y()));
    const QPoint bottomRight(at(design.x() + design.width()), at(design.y() + design.height()));
    // QRect's second corner is the last pixel inside, one short of the edge.
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

void RDesignLayout::Show(QWidget& widget, const RDesigned& design) const {
    if (design.OwnFont)
        widget.setFont(ScaledFont(design.Font));
    if (auto* frame = qobject_cast<QFrame*>(&widget); frame && design.LineWidth > 0)
        frame->setLineWidth(std::max(1, int(std::lround(design.LineWidth * ScaleNow))));
    if (auto* button = qobject_cast<QAbstractButton*>(&widget); button && design.IconSize.isValid())
        button->setIconSize(Scaled(QRect(QPoint(), design.IconSize), ScaleNow).size());
    if (!design.Placed)
        return;
    QRect shown = Scaled(design.Geometry, ScaleNow);
    // Only the window's direct children are shifted; deeper ones are placed relative to a parent
    // that has already moved.
    if (widget.parentWidget() == &Window)
        shown.translate(OriginNow);
    widget.setGeometry(shown);
}

QFont RDesignLayout::ScaledFont(const QFont& font) const {
    QFont scaled = font;
    // A font set in points has a pixel size of -1, and is scaled by its point size instead.
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * ScaleNow))));
    else
        scaled.setPointSizeF(font.pointSizeF() * ScaleNow);
    return scaled;
}
