// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QStyledItemDelegate>

// Draws a model's rows as category panels: a shaded caption bar with an arrow, up while the
// panel is open and its text shows below the bar in the text font, down while it is closed.
// Only the lines of text in sight are drawn, so a panel may be very long.
class RCategoryPanelDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    RCategoryPanelDelegate(const QFont& textFont, QObject* parent);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QFont TextFont;
    int LineHeight;

    void PaintCaptionBar(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const;
    void PaintText(QPainter* painter, const QStyleOptionViewItem& option,
                   const QString& text) const;
};
