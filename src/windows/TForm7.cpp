// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm7.h"
#include "LoadLogFile.h"
#include "RQuorvex.h"

#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace {

constexpr int ItemHeight = 13;

} // namespace

TForm7::TForm7(RQuorvex& game, QWidget* parent) : QDialog(parent), Game(game) {
    setWindowTitle(QStringLiteral("Total log book"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(265, 347);
    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(16, 16, 233, 265);
    ListBox1->setUniformItemSizes(true);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(16, 304, 97, 33);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Cancel"), this);
    Button2->setGeometry(152, 304, 97, 33);
    Button2->setAutoDefault(false);
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TForm7::ListBox1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
}

void TForm7::setVisible(bool visible) {
    if (visible && !isVisible())
        FormShow();
    QDialog::setVisible(visible);
}

// The names hold the date and time of the save, so newest first is their reverse order.
void TForm7::FormShow() {
    ListBox1->clear();
    FileNames =
        QDir(Game.DocumentsFolder)
            .entryList({QStringLiteral("*_*.txt")}, QDir::Files | QDir::Hidden | QDir::System,
                       QDir::Name | QDir::Reversed);
    for (const QString& name : FileNames)
        (new QListWidgetItem(name, ListBox1))->setSizeHint({0, ItemHeight});
    ListBox1Click();
}

void TForm7::ListBox1Click() {
    Button1->setEnabled(!ListBox1->selectedItems().isEmpty());
}

// A file that cannot be read is named in a box and the window stays open, so that the
// player can choose another or give up.
void TForm7::Button1Click() {
    const QString problem =
        LoadLogFile(Game.Log, Game.DocumentsFolder + FileNames[ListBox1->currentRow()]);
    if (problem.isEmpty())
        accept();
    else
        QMessageBox::warning(this, QStringLiteral("Quorvex"), problem);
}

void TForm7::Button2Click() {
    Game.Log.clear();
    reject();
}

// Esc answers as "Cancel" does; the close box, which also rejects, changes nothing.
void TForm7::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        Button2Click();
    else
        QDialog::keyPressEvent(event);
}
