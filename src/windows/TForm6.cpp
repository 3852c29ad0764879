// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm6.h"

#include "ClickFilter.h"
#include "FileVersion.h"
#include "SharpPicture.h"

#include <QLabel>

// Builds a fixed-size, frameless window from a picture label that fills it and a text label above.
// Each showing passes through showEvent to FormShow, which places the window and sets the version
// text afresh. A click reported by the picture's filter leads to Image1Click.
TForm6::TForm6(const QString& programFile, QWidget& owner)
    : QDialog(&owner, Qt::Dialog | Qt::FramelessWindowHint), ProgramFile(programFile) {
    setFixedSize(800, 600);
    Image1 = new QLabel(this);
    Image1->setGeometry(rect());
    ShowSharpPicture(Image1, QStringLiteral("TITLE_LARGE"));
    Label1 = new QLabel(this);
    Label1->setGeometry(32, 560, 345, 25);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(16);
    Label1->setFont(font);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(palette);
    // The version line lies on the picture: a click on it is a click on the picture.
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(new RClickFilter(Image1), &RClickFilter::Clicked, this, &TForm6::Image1Click);
}

void TForm6::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TForm6::FormShow() {
    const QRect owner = parentWidget()->frameGeometry();
    // With an owner at x 100 and 1000 wide, x is 100 + (1000 - 800) / 2 = 200; an owner narrower
    // than 800 puts the left edge outside its own.
    move(owner.x() + (owner.width() - width()) / 2, owner.y() + (owner.height() - height()) / 2);
    Label1->setText(VersionText(FileVersionNumber(ProgramFile)));
}

void TForm6::Image1Click() {
    close();
}
