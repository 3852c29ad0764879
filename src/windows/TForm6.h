// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QString>

class QLabel;

// The title window: the title picture with the program's version, over the main window
// until a click on the picture closes it.
class TForm6 : public QDialog {
    Q_OBJECT

public:
    // Shows the version that programFile carries, centred on owner, the main window.
    TForm6(const QString& programFile, QWidget& owner);

    QLabel* Image1; // the title picture
    QLabel* Label1; // the version

    void Image1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString ProgramFile;

    void FormShow();
};
