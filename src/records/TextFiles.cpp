#include "TextFiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

QString Problem(const QString& doing, const QString& path, const QString& reason) {
    return QStringLiteral("Cannot %1 %2: %3").arg(doing, QDir::toNativeSeparators(path), reason);
}

} // namespace

QString WriteTextFile(const QString& path, const QByteArray& body) {
    QSaveFile file(path);
    // Unbuffered, a short write (a full disk, a size limit) shows in what write returns;
    // the commit would rename the cut-off file over the old one regardless.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Problem(QStringLiteral("create"), path, file.errorString());
    const QByteArray content = ByteOrderMark + body;
    if (file.write(content) != content.size()) {
        const QString reason = file.error() == QFileDevice::NoError
                                   ? QStringLiteral("the file was cut short")
                                   : file.errorString();
        file.cancelWriting();
        return Problem(QStringLiteral("write"), path, reason);
    }
    if (!file.commit())
        return Problem(QStringLiteral("write"), path, file.errorString());
    return QString();
}

QString ReadTextFile(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Problem(QStringLiteral("open"), path, file.errorString());
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Problem(QStringLiteral("read"), path, file.errorString());
    if (content.startsWith(ByteOrderMark))
        content.remove(0, ByteOrderMark.size());
    text = QString::fromUtf8(content);
    return QString();
}

QStringList TextLines(const QString& text) {
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}
