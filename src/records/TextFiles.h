// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The game's own text files: UTF-8, written with a byte-order mark and CR LF line ends,
// read with or without the mark and with CR, LF or CR LF line ends.

// A message for the player about a file: "Cannot <doing> <file>: <reason>."
QString FileProblem(const QString& doing, const QString& path, const QString& reason);

// Writes content as the whole new content of path. The old file, if any, is replaced only
// once the new one is complete, so a failure or a crash midway leaves it as it was.
// Returns empty text, or what went wrong.
QString WriteFileWhole(const QString& path, const QByteArray& content);

// Writes the byte-order mark and body as the whole new content of path, as WriteFileWhole.
QString WriteTextFile(const QString& path, const QByteArray& body);

struct RTextFile {
    QString Text;         // without the byte-order mark; bytes that are not UTF-8 read as U+FFFD
    bool Missing = false; // nothing has the name
    bool CutOff = false;  // the file goes on beyond the bound: Text holds its whole lines before it
    bool Utf8 = true;     // every byte of Text's lines was UTF-8
    QString Failure;      // why the file could not be read, without its name; empty when read
};

// Reads a regular file, at most bound bytes of it.
RTextFile ReadTextFile(const QString& path, qint64 bound);

// The lines of a text, without their line ends; a line end at the very end opens no
// further line, so an empty text has no lines.
QStringList TextLines(const QString& text);
