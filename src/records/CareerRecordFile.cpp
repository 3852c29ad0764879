// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CareerRecordFile.h"
#include "TextFiles.h"

#include <QRegularExpression>

namespace {

// Seven short lines; anything longer is not a record the game wrote.
constexpr qint64 MostRecordBytes = 4096;

// Why a line is not a counter, or empty text when it is one.
QString LineDamage(const QString& line, int& value) {
    static const QRegularExpression wholeNumber(QStringLiteral("^[ \\t]*([+-]?[0-9]+)[ \\t]*$"));
    const QRegularExpressionMatch match = wholeNumber.match(line);
    if (!match.hasMatch())
        return QStringLiteral("is not a whole number");
    bool ok = false;
    value = match.captured(1).toInt(&ok);
    return ok ? QString() : QStringLiteral("holds a number too large for a counter");
}

} // namespace

RCareerRecordRead ReadCareerRecordFile(const QString& path) {
    RCareerRecordRead read;
    const RTextFile file = ReadTextFile(path, MostRecordBytes);
    if (file.Missing)
        return read;
    if (!file.Failure.isEmpty()) {
        read.Damage = file.Failure;
        return read;
    }
    const QStringList lines = TextLines(file.Text);
    for (qsizetype i = 0; i < qsizetype(read.Counters.size()); ++i) {
        QString damage;
        if (i < lines.size())
            damage = LineDamage(lines[i], read.Counters[i]);
        else
            damage = file.CutOff ? QStringLiteral("is too long") : QStringLiteral("is missing");
        if (!damage.isEmpty()) {
            read.Counters[i] = 0;
            read.Damage = QStringLiteral("line %1 ").arg(i + 1) + damage;
            return read;
        }
    }
    return read;
}

QByteArray CareerRecordBody(const RCareerCounters& counters) {
    QByteArray body;
    for (int counter : counters)
        body += QByteArray::number(counter) + "\r\n";
    return body;
}
