// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"

void RQuorvex::CrewReport(int crew, const QString& line1, const QString& line2,
                          const QString& line3, bool logged) {
    Host.PlayCue(Cues::CrewCall);
    QStringList lines = {QString(), line1};
    for (const QString& line : {line2, line3})
        if (!line.isEmpty())
            lines.append(line);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The report is yellow; in the log, the empty line before it is white.
        const RColour colour = i == 0 ? Colours::White : Colours::Yellow;
        if (logged) {
            Report(lines[i], colour, false, true);
        } else {
            MessageScreen->WriteLine(lines[i], Colours::Yellow);
            Host.LineShownUnlogged(lines[i]);
        }
    }
    Host.ShowCrewPicture(crew);
}
