// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CareerRecordFile.h"
#include "TextFiles.h"

#include <algorithm>

namespace {

// Seven short lines; anything longer is not a record the game wrote.
constexpr qint64 MostRecordBytes = 4096;

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// The line's whole number: blanks (spaces, tabs), a sign or none, digits, blanks; empty
// if it is not one. Read by hand: the record is read as the game starts, and a regular
// expression engine would take more memory than the rest of the records together.
QStringView WholeNumber(QStringView line) {
    while (!line.isEmpty() && IsBlank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && IsBlank(line.back()))
        line.chop(1);
    const QStringView digits =
        line.startsWith(u'+') || line.startsWith(u'-') ? line.sliced(1) : line;
    const bool whole = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    return whole ? line : QStringView();
}

// Why a line is not a counter, or empty text when it is one.
QString LineDamage(const QString& line, int& value) {
    const QStringView number = WholeNumber(line);
    if (number.isEmpty())
        return QStringLiteral("is not a whole number");
    bool ok = false;
    value = number.toInt(&ok);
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
