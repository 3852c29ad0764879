// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;
class RQuorvex;

// The total log book: lists the captain's-log files of earlier missions, newest first,
// and loads the chosen one into the game's log. "Cancel" empties the log; the close box
// leaves it as it was.
class TForm7 : public QDialog {
    Q_OBJECT

public:
    // Reads the files of the game's documents folder into its log; the game must outlive
    // the window.
    explicit TForm7(RQuorvex& game, QWidget* parent = nullptr);

    QListWidget* ListBox1;
    QPushButton* Button1;
    QPushButton* Button2;
    // The names of the files, in the order of the list's items.
    QStringList FileNames;

    void setVisible(bool visible) override;

    void FormShow();
    void ListBox1Click();
    void Button1Click();
    void Button2Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    RQuorvex& Game;
};
