// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm2.h"

#include <QPushButton>

namespace {

QFont FixedPitch(QFont font) {
    font.setFamily(QStringLiteral("DejaVu Sans Mono"));
    return font;
}

} // namespace

TForm2::TForm2(const QList<RLogData>& log, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("CAPTAIN LOG BOOK"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(592, 574);
    CategoryPanelGroup1 = new RCategoryPanelGroup(FixedPitch(font()), this);
    CategoryPanelGroup1->setGeometry(0, 0, 592, 530);
    Entries = new RLogBookModel(log, this);
    CategoryPanelGroup1->setModel(Entries);
    Button1 = new QPushButton(QStringLiteral("Back"), this);
    Button1->setGeometry(224, 536, 129, 33);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    // Esc and "Back" both end the dialog here.
    connect(this, &QDialog::finished, this, &TForm2::FormClose);
}

// The panels are laid out before the window shows, so that they show with it in one go.
void TForm2::setVisible(bool visible) {
    const bool showing = visible && !isVisible();
    if (showing)
        FormShow();
    QDialog::setVisible(visible);
    // Only a shown group knows its height, and with it where the newest entry comes in sight;
    // an entry taller than the group shows from its caption down.
    if (showing)
        CategoryPanelGroup1->scrollTo(CategoryPanelGroup1->currentIndex(),
                                      QAbstractItemView::PositionAtBottom);
}

void TForm2::FormShow() {
    Entries->Fill();
    CategoryPanelGroup1->OpenLast();
}

void TForm2::FormClose() {
    Entries->Clear();
}

void TForm2::Button1Click() {
    reject();
}
