// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"

// Clears the message screen when a game object is made and destroyed, and passes each reported
// line to the log and the host, and to the screen when asked.
RQuorvex::RQuorvex(RTextScreen* messageScreen, RGameHost& host, RRandomSource& random)
    : MessageScreen(messageScreen), BlankMapPart(72, u' '), Host(host), Randomness(random) {
    MessageScreen->ClearScreen();
    SectorMap.fill(BlankMapPart);
}

RQuorvex::~RQuorvex() {
    MessageScreen->ClearScreen();
}

void RQuorvex::Report(const QString& text, RColour colour, bool highlight, bool show) {
    if (show)
        MessageScreen->WriteLine(text, colour, highlight);
    // A new log entry starts whenever the stardate differs from the last entry's.
    if (Log.isEmpty() || Log.last().Stardate != Stardate)
        Log.append(RLogData{Stardate, {}});
    Log.last().Text += text + QStringLiteral("\r\n");
    Host.LineReported(text);
}
