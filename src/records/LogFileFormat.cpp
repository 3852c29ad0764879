// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LogFileFormat.h"
#include "TextFormat.h"

// Turns log entries into the UTF-8 bytes of a log file.
QByteArray LogFileBody(const QList<RLogData>& log) {
    QByteArray body;
    for (const RLogData& entry : log) {
        body += StardateLine(entry.Stardate).toUtf8() + "\r\n";
        // The text must bring its own CR LF, or "{end}" would join its last line.
        body += entry.Text.toUtf8();
        body += "{end}\r\n";
    }
    return body;
}

QString StardateLine(double stardate) {
    // Pads to nine characters: 2300 gives "{2300.0000}", 100.5 gives "{ 100.5000}".
    return Fmt("{%9.4f}", stardate);
}
