// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"
#include "TForm6.h"

#include <QCoreApplication>

void TForm1::Image1Click() {
    TForm6 window(QCoreApplication::applicationFilePath(), *this);
    window.exec();
}
