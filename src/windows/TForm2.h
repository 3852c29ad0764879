// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RCategoryPanelGroup.h"
#include "RLogBookModel.h"
#include "RLogData.h"

#include <QDialog>
#include <QList>

class QPushButton;

// The captain's log book: one collapsible panel per entry of the log, from the oldest at
// the top to the newest, which opens expanded and in sight. It has no close box; "Back" or
// Esc closes it.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    // Shows the entries of log, which must outlive the window.
    explicit TForm2(const QList<RLogData>& log, QWidget* parent = nullptr);

    RCategoryPanelGroup* CategoryPanelGroup1;
    QPushButton* Button1;
    // The entries the group shows while the window is open.
    RLogBookModel* Entries;

    void setVisible(bool visible) override;

    void FormShow();
    void FormClose();
    void Button1Click();
};
