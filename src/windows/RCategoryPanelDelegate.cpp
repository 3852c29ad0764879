// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RCategoryPanelDelegate.h"
#include "RCategoryPanel.h"

#include <QAbstractItemView>
#include <QPainter>

namespace {

// Works out the height of a category panel's row and draws it, reading the row's open state and
// text from the model on every call. The view lays out its rows by sizeHint and hands paint a
// rectangle that PaintCaptionBar and PaintText divide at the caption height. Both sides count on
// the same line height, taken once from the text font: sizeHint multiplies it by the number of
// lines, and PaintText steps down by it.
constexpr int CaptionLeft = 8;
constexpr int ChevronSize = 4;
constexpr int ChevronRight = 14;
constexpr int FocusInset = 2;

// The text shows as many lines as it has line ends, and one more: its last line end
// leaves an empty line below the text.
int LineCount(const QString& text) {
    // "a\r\nb\r\n" has two line ends and so counts three lines, the number PaintText steps
    // through.
    return static_cast<int>(text.count(u'\n')) + 1;
}

// A small arrow at the right of the caption bar: up to close, down to open.
void DrawChevron(QPainter& painter, QPoint centre, bool pointsUp) {
    // Since y grows downwards, pointsUp makes dy -2: the tip lies 2 pixels above the centre and
    // the two ends 2 below it.
    const int dy = pointsUp ? -ChevronSize / 2 : ChevronSize / 2;
    painter.drawPolyline(QPolygon{{centre.x() - ChevronSize, centre.y() - dy},
                                  {centre.x(), centre.y() + dy},
                                  {centre.x() + ChevronSize, centre.y() - dy}});
}

} // namespace

RCategoryPanelDelegate::RCategoryPanelDelegate(const QFont& textFont, QObject* parent)
    : QStyledItemDelegate(parent), TextFont(textFont),
      LineHeight(QFontMetrics(textFont).lineSpacing()) {}

// The view stretches every panel over its width, so only the height counts. Asked for every
// row whenever the panels are laid out, so a closed panel costs no look at its text.
QSize RCategoryPanelDelegate::sizeHint(const QStyleOptionViewItem&,
                                       const QModelIndex& index) const {
    if (!index.data(RCategoryPanel::OpenRole).toBool())
        return {0, RCategoryPanel::CaptionHeight};
    const QString text = index.data(RCategoryPanel::TextRole).toString();
    // Three lines of 15 pixels make an open panel 24 + 45 = 69 pixels high.
    return {0, RCategoryPanel::CaptionHeight + LineCount(text) * LineHeight};
}

void RCategoryPanelDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // The painter goes back to the view with the pen and font it came with.
    painter->save();
    PaintCaptionBar(painter, option, index);
    if (index.data(RCategoryPanel::OpenRole).toBool())
        PaintText(painter, option, index.data(RCategoryPanel::TextRole).toString());
    painter->restore();
}

void RCategoryPanelDelegate::PaintCaptionBar(QPainter* painter, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const {
    const QPalette& palette = option.palette;
    const QRect bar(option.rect.topLeft(),
                    QSize(option.rect.width(), RCategoryPanel::CaptionHeight));
    QLinearGradient shade(bar.topLeft(), bar.bottomLeft());
    shade.setColorAt(0, palette.color(QPalette::Light));
    shade.setColorAt(1, palette.color(QPalette::Button));
    painter->fillRect(bar, shade);
    painter->setPen(palette.color(QPalette::Mid));
    painter->drawLine(bar.bottomLeft(), bar.bottomRight());

    painter->setPen(palette.color(QPalette::ButtonText));
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    // The arrow takes up the pixels from 10 to 18 left of the bar's right end; ending the caption
    // 28 before it keeps a long one off the arrow.
    painter->drawText(bar.adjusted(CaptionLeft, 0, -2 * ChevronRight, 0),
                      Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    const bool open = index.data(RCategoryPanel::OpenRole).toBool();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    DrawChevron(
        *painter,
        {bar.left() + bar.width() - ChevronRight, bar.top() + RCategoryPanel::CaptionHeight / 2},
        open);
    painter->restore();

    // The keyboard's place among the panels.
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Takes over what the two option types share, such as the state and palette; the rectangle
        // is then narrowed from the whole row to the bar.
        focus.QStyleOption::operator=(option);
        // The extra pixel at the bottom makes up for the line drawn along the bar's last row, so
        // the gap is 2 pixels above and below.
        focus.rect = bar.adjusted(FocusInset, FocusInset, -FocusInset, -FocusInset - 1);
        focus.backgroundColor = palette.color(QPalette::Button);
        const QStyle* style = option.widget ? option.widget->style() : nullptr;
        if (style)
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }
}

void RCategoryPanelDelegate::PaintText(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QString& text) const {
    const QRect body = option.rect.adjusted(0, RCategoryPanel::CaptionHeight, 0, 0);
    painter->fillRect(body, option.palette.color(QPalette::Base));
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // The row's rectangle is in viewport coordinates, so the two can be intersected directly.
    // Without a view the whole body counts as in sight.
    const QRect inSight = view ? body.intersected(view->viewport()->rect()) : body;
    painter->setPen(option.palette.color(QPalette::WindowText));
    painter->setFont(TextFont);

    int top = body.top();
    // Lines above the sight are still searched for their ends, but not drawn. With the body's top
    // at -100, the sight's at 0 and lines of 15 pixels, six are skipped and the seventh, at -10,
    // is the first drawn, partly cut off.
    for (qsizetype start = 0; top <= inSight.bottom(); top += LineHeight) {
        const qsizetype end = text.indexOf(u'\n', start);
        if (top + LineHeight > inSight.top()) {
            // After a final line end, start equals the text's size, which still gives a valid,
            // empty slice.
            QStringView line =
                QStringView(text).sliced(start, (end < 0 ? text.size() : end) - start);
            // Lines are split at LF alone, so the CR before it has to be taken off here.
            if (line.endsWith(u'\r'))
                line.chop(1);
            painter->drawText(QRect(body.left() + RCategoryPanel::TextLeft, top,
                                    body.width() - RCategoryPanel::TextLeft, LineHeight),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, line.toString());
        }
        if (end < 0)
            break;
        start = end + 1;
    }
}
