// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LogFile.h"
#include "FolderLock.h"
#include "LogFileFormat.h"
#include "RQuorvex.h"
#include "TextFiles.h"
#include "TextFormat.h"

#include <QLocale>

#include <cmath>
#include <optional>

namespace {

// Far beyond the log of the longest mission, and still little to hold in memory.
constexpr qint64 MostLogFileBytes = 32 << 20;

constexpr QStringView EndLine = u"{end}";

bool LooksLikeStardateLine(const QString& line) {
    return line.startsWith(u'{') && line.endsWith(u'}') && line != EndLine;
}

// The stardate of a line exactly as the writer writes it.
std::optional<double> StardateOf(const QString& line) {
    if (!LooksLikeStardateLine(line))
        return std::nullopt;
    bool ok = false;
    const double stardate = QLocale::c().toDouble(line.sliced(1, line.size() - 2).trimmed(), &ok);
    if (!ok || !std::isfinite(stardate) || StardateLine(stardate) != line)
        return std::nullopt;
    return stardate;
}

// Why the line where an entry should begin does not begin one.
QString NoEntryAt(const QStringList& lines, qsizetype index) {
    if (LooksLikeStardateLine(lines[index]))
        return QStringLiteral("the stardate at line %1 is not a number of the form 2300.0000")
            .arg(index + 1);
    if (index == 0)
        return QStringLiteral("it does not begin with a stardate line such as {2300.0000}");
    return QStringLiteral("line %1 is outside any entry").arg(index + 1);
}

// Why the text is not a captain's log, or empty text; the entries read go to log.
QString ReadEntries(const QStringList& lines, QList<RLogData>& log) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<double> stardate = StardateOf(lines[i]);
        if (!stardate)
            return NoEntryAt(lines, i);
        const qsizetype first = i;
        RLogData entry{*stardate, QString()};
        while (++i < lines.size() && lines[i] != EndLine)
            entry.Text += lines[i] + QStringLiteral("\r\n");
        log.append(entry);
        if (i == lines.size())
            return QStringLiteral("it ends inside the entry of line %1, before its {end} line")
                .arg(first + 1);
    }
    return QString();
}

} // namespace

RLogFileWrite WriteLogFile(const RQuorvex& game, const RGameFolder& folder, const QDateTime& now) {
    RLogFileWrite written;
    written.Path = folder.Path + now.toString(QStringLiteral("yyyyMMdd_hhmmss_")) +
                   Fmt("%04d", game.Rating) + QStringLiteral(".txt");
    const RFolderLock lock(folder);
    written.Problem = lock.Held()
                          ? WriteTextFile(written.Path, LogFileBody(game.Log))
                          : FileProblem(QStringLiteral("write"), written.Path, lock.Problem());
    return written;
}

RLogFileRead ReadLogFile(const QString& path) {
    RLogFileRead read;
    const RTextFile file = ReadTextFile(path, MostLogFileBytes);
    QString problem = file.Failure;
    if (problem.isEmpty() && file.CutOff)
        problem = QStringLiteral("it is larger than %1 MiB").arg(MostLogFileBytes >> 20);
    if (problem.isEmpty() && !file.Utf8)
        problem = QStringLiteral("it is not UTF-8 text");
    if (problem.isEmpty())
        problem = ReadEntries(TextLines(file.Text), read.Log);
    if (!problem.isEmpty())
        read.Problem = FileProblem(QStringLiteral("read"), path, problem);
    return read;
}
