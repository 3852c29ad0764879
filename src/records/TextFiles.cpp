// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextFiles.h"
#include "FilePrefix.h"

#include <QDir>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace {

constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

} // namespace

QString FileProblem(const QString& doing, const QString& path, const QString& reason) {
    return QStringLiteral("Cannot %1 %2: %3.").arg(doing, QDir::toNativeSeparators(path), reason);
}

QString WriteTextFile(const QString& path, const QByteArray& body) {
    return WriteFileWhole(path, ByteOrderMark.toByteArray() + body);
}

QString WriteFileWhole(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    // Unbuffered, a short write (a full disk, a size limit) shows in what write returns;
    // the commit would rename the cut-off file over the old one regardless.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileProblem(QStringLiteral("create"), path, file.errorString());
    if (file.write(content) != content.size()) {
        const QString reason = file.error() == QFileDevice::NoError
                                   ? QStringLiteral("the file was cut short")
                                   : file.errorString();
        file.cancelWriting();
        return FileProblem(QStringLiteral("write"), path, reason);
    }
    if (!file.commit())
        return FileProblem(QStringLiteral("write"), path, file.errorString());
    return QString();
}

RTextFile ReadTextFile(const QString& path, qint64 bound) {
    RFilePrefix prefix = ReadFilePrefix(path, bound);
    RTextFile read;
    read.Missing = prefix.Missing;
    read.CutOff = prefix.CutOff;
    read.Failure = prefix.Failure;
    QByteArray& bytes = prefix.Bytes;
    if (bytes.startsWith(ByteOrderMark))
        bytes.remove(0, ByteOrderMark.size());
    // The line the bound cut through is not there to read, nor is its last character.
    if (read.CutOff)
        bytes.truncate(std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r')) + 1);
    // A second mark stays in the text: it is not the file's but part of its first line.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom |
                                                     QStringDecoder::Flag::Stateless);
    read.Text = decoder.decode(bytes);
    read.Utf8 = !decoder.hasError();
    return read;
}

QStringList TextLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}
