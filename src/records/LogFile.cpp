#include "LogFile.h"
#include "LogFileFormat.h"
#include "TextFiles.h"
#include "TextFormat.h"

#include <QDir>
#include <QLocale>

RLogFileWrite WriteLogFile(const RQuorvex& game, const QString& folder, const QDateTime& now) {
    RLogFileWrite written;
    written.Path = folder + now.toString(QStringLiteral("yyyyMMdd_hhmmss_")) +
                   Fmt("%04d", game.Rating) + QStringLiteral(".txt");
    written.Problem = WriteTextFile(written.Path, LogFileBody(game.Log));
    return written;
}

RLogFileRead ReadLogFile(const QString& path) {
    RLogFileRead read;
    QString text;
    read.Problem = ReadTextFile(path, text);
    const QStringList lines = TextLines(text);
    for (qsizetype i = 0; read.Problem.isEmpty() && i < lines.size(); ++i) {
        // The stardate is the nine characters after the header's "{".
        bool ok = false;
        const double stardate = QLocale::c().toDouble(lines[i].mid(1, 9).trimmed(), &ok);
        if (!ok) {
            read.Problem = QStringLiteral("Cannot read %1: line %2 is not a stardate.")
                               .arg(QDir::toNativeSeparators(path))
                               .arg(i + 1);
            break;
        }
        RLogData entry{stardate, QString()};
        while (++i < lines.size() && lines[i] != u"{end}")
            entry.Text += lines[i] + QStringLiteral("\r\n");
        read.Log.append(entry);
    }
    return read;
}
