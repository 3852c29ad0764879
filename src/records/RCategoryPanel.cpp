/*
 * Draws a caption bar with an arrow and shows or hides a text below it by changing the widget's
 * own height. A click on the bar goes to SetCollapsed, which makes the label on first need,
 * resizes the panel and then emits HeightChanged so that the owner can move the panels below.
 */
#include "RCategoryPanel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int TextLeft = 10;
constexpr int CaptionLeft = 8;
constexpr int ChevronSize = 4;
// From the panel's right edge to the middle of the arrow.
constexpr int ChevronRight = 14;

// A small arrow at the right of the caption bar: up to collapse, down to expand.
void DrawChevron(QPainter& painter, QPoint centre, bool pointsUp) {
    // y grows downwards, so a negative dy lifts the tip: pointing up, it lies 2 above the centre
    // and both ends 2 below.
    const int dy = pointsUp ? -ChevronSize / 2 : ChevronSize / 2;
    painter.drawPolyline(QPolygon{{centre.x() - ChevronSize, centre.y() - dy},
                                  {centre.x(), centre.y() + dy},
                                  {centre.x() + ChevronSize, centre.y() - dy}});
}

} // namespace

RCategoryPanel::RCategoryPanel(const QString& caption, const QString& text, const QFont& textFont,
                               QWidget* parent)
    : QWidget(parent), CaptionText(caption), Text(text), TextFont(textFont) {
    // Matches the collapsed start; the group stacks a new panel by this height.
    resize(width(), CaptionHeight);
}

void RCategoryPanel::SetCollapsed(bool collapsed) {
    if (collapsed == IsCollapsed)
        return;
    IsCollapsed = collapsed;
    // The label is kept when the panel collapses, so later expansions reuse it.
    if (!collapsed && !TextLabel)
        CreateLabel();
    // Resized before the signal, because the group's PlaceFrom reads the new height. A label 60
    // high makes the panel 84 high.
    resize(width(), collapsed ? CaptionHeight : CaptionHeight + TextLabel->height());
    emit HeightChanged();
}

void RCategoryPanel::CreateLabel() {
    TextLabel = new QLabel(this);
    TextLabel->setFont(TextFont);
    TextLabel->setTextFormat(Qt::PlainText);
    // The log's lines end in CR LF; a label breaks lines at LF alone.
    TextLabel->setText(QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    TextLabel->move(TextLeft, CaptionHeight);
    // Needs the font and text set above; the resulting height goes into the panel's.
    TextLabel->adjustSize();
    // A child added to a visible parent stays hidden until shown.
    TextLabel->show();
}

void RCategoryPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect bar(0, 0, width(), CaptionHeight);
    QLinearGradient shade(bar.topLeft(), bar.bottomLeft());
    shade.setColorAt(0, palette().color(QPalette::Light));
    shade.setColorAt(1, palette().color(QPalette::Button));
    painter.fillRect(bar, shade);
    painter.fillRect(QRect(0, CaptionHeight, width(), height() - CaptionHeight),
                     palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(bar.bottomLeft(), bar.bottomRight());

    painter.setPen(palette().color(QPalette::ButtonText));
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    // Leaves 28 free at the right; the arrow takes up 10 to 18 from that edge.
    painter.drawText(bar.adjusted(CaptionLeft, 0, -2 * ChevronRight, 0),
                     Qt::AlignLeft | Qt::AlignVCenter, CaptionText);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawChevron(painter, {width() - ChevronRight, CaptionHeight / 2}, !IsCollapsed);
}

void RCategoryPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && event->position().y() < CaptionHeight)
        SetCollapsed(!IsCollapsed);
    else
        QWidget::mousePressEvent(event);
}
