// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RCategoryPanelGroup.h"
#include "RCategoryPanel.h"
#include "RCategoryPanelDelegate.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

RCategoryPanelGroup::RCategoryPanelGroup(const QFont& textFont, QWidget* parent)
    : QListView(parent) {
    setItemDelegate(new RCategoryPanelDelegate(textFont, this));
    setSelectionMode(MultiSelection);
    // Open panels are taller than the view, so it scrolls by pixels, not by panels.
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scroll bar that came and went would change the width of every panel.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(RCategoryPanel::CaptionHeight);
    // Below the last panel the group shows the window's face, not a page.
    viewport()->setBackgroundRole(QPalette::Window);
}

void RCategoryPanelGroup::OpenLast() {
    const QModelIndex last = model()->index(model()->rowCount() - 1, 0);
    if (!last.isValid())
        return;
    selectionModel()->select(last, QItemSelectionModel::Select);
    selectionModel()->setCurrentIndex(last, QItemSelectionModel::NoUpdate);
}

// Only a left click on a caption bar and the Space key toggle a panel; the text below
// the bar, drags and keys that move between panels leave them as they are.
QItemSelectionModel::SelectionFlags
RCategoryPanelGroup::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    if (!event || !index.isValid())
        return QItemSelectionModel::NoUpdate;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Select)
            return QItemSelectionModel::Toggle;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* click = static_cast<const QMouseEvent*>(event);
        const int captionBottom = visualRect(index).top() + RCategoryPanel::CaptionHeight;
        if (click->button() == Qt::LeftButton && click->position().y() < captionBottom)
            return QItemSelectionModel::Toggle;
    }
    return QItemSelectionModel::NoUpdate;
}

void RCategoryPanelGroup::selectionChanged(const QItemSelection& selected,
                                           const QItemSelection& deselected) {
    QListView::selectionChanged(selected, deselected);
    SetOpen(deselected, false);
    SetOpen(selected, true);
    // The panels that opened or closed changed their height.
    scheduleDelayedItemsLayout();
}

void RCategoryPanelGroup::SetOpen(const QItemSelection& panels, bool open) {
    for (const QItemSelectionRange& range : panels)
        for (int row = range.top(); row <= range.bottom(); ++row)
            model()->setData(model()->index(row, 0), open, RCategoryPanel::OpenRole);
}

void RCategoryPanelGroup::keyPressEvent(QKeyEvent* event) {
    // Once the keyboard is in use, the style marks the panel it is on, not only after Tab.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    const QModelIndex current = currentIndex();
    // Opening every panel of a long log at once is nothing a reader wants.
    if (event->matches(QKeySequence::SelectAll))
        return;
    if (current.isValid()) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            selectionModel()->select(current, QItemSelectionModel::Toggle);
            return;
        case Qt::Key_Right:
            selectionModel()->select(current, QItemSelectionModel::Select);
            return;
        case Qt::Key_Left:
            selectionModel()->select(current, QItemSelectionModel::Deselect);
            return;
        default:
            break;
        }
    }
    QListView::keyPressEvent(event);
}
