#pragma once

#include <QByteArray>
#include <QString>

// The byte-order mark that the game's text files begin with.
inline const QByteArray Bom = "\xEF\xBB\xBF";

// A whole file, or the test ends.
QByteArray ReadAll(const QString& path);
void WriteAll(const QString& path, const QByteArray& content);
