#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The game's own text files: UTF-8, written with a byte-order mark and CR LF line ends,
// read with or without the mark and with either line end.

// Writes the byte-order mark and body as the whole new content of path. The old file,
// if any, is replaced only once the new one is complete, so a failure or a crash midway
// leaves it as it was. Returns empty text, or what went wrong.
QString WriteTextFile(const QString& path, const QByteArray& body);

// Reads the whole of path, without its byte-order mark, into text. Returns empty text,
// or what went wrong.
QString ReadTextFile(const QString& path, QString& text);

// The lines of a text, without their line ends; a line end at the very end opens no
// further line, so an empty text has no lines.
QStringList TextLines(const QString& text);
