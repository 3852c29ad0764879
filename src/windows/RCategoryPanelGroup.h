// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListView>

// A vertical stack of category panels that scrolls, one panel per row of its model (see
// RCategoryPanel), drawn by a delegate: only the panels in sight are drawn, so a stack of
// millions opens at once.
//
// The open panels are the selected rows, so the keyboard, the mouse and a screen reader's
// "Toggle" all open and close them the same way: a click on a caption bar, Space or Enter
// toggle a panel, Right opens it and Left closes it, Up and Down move between panels. The
// group writes the open state into the model's OpenRole.
class RCategoryPanelGroup : public QListView {
    Q_OBJECT

public:
    // The panels' text shows in textFont.
    explicit RCategoryPanelGroup(const QFont& textFont, QWidget* parent = nullptr);

    // Opens the last panel and makes it the keyboard's.
    void OpenLast();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetOpen(const QItemSelection& panels, bool open);
};
