// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"
#include "TForm2.h"
#include "TForm7.h"

// "LOG": between missions the player may first pick a saved log; then the log book
// shows what the log holds, if anything.
void TForm1::SpeedButton1Click() {
    if (BetweenMissions()) {
        TForm7 form7(*Game, this);
        form7.exec();
    }
    if (!Game->Log.isEmpty()) {
        TForm2 form2(Game->Log, this);
        form2.exec();
    }
}
