// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StaleSaves.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

// The names are matched by hand: this runs as the game starts, and a regular expression
// engine would take more memory than the rest of the records together.
namespace {

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsLetterOrDigit(QChar c) {
    return IsDigit(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// A save writes to the file's name with six letters or digits after a dot; the part of
// name before them, or nothing if name is not such a temporary.
std::optional<QStringView> SavedName(QStringView name) {
    constexpr qsizetype Suffix = 7;
    if (name.size() <= Suffix || name[name.size() - Suffix] != u'.' ||
        !std::all_of(name.end() - Suffix + 1, name.end(), IsLetterOrDigit))
        return std::nullopt;
    return name.first(name.size() - Suffix);
}

// count digits of name from at on.
bool DigitsAt(QStringView name, qsizetype at, qsizetype count) {
    return name.size() >= at + count &&
           std::all_of(name.begin() + at, name.begin() + at + count, IsDigit);
}

// "record.txt", or a captain's log's name: "yyyyMMdd_hhmmss_RRRR.txt" with four or more
// digits of rating.
bool IsGameFile(QStringView name) {
    if (name == u"record.txt")
        return true;
    if (!name.endsWith(u".txt"))
        return false;
    const QStringView stem = name.chopped(4);
    return stem.size() >= 20 && DigitsAt(stem, 0, 8) && stem[8] == u'_' && DigitsAt(stem, 9, 6) &&
           stem[15] == u'_' && DigitsAt(stem, 16, stem.size() - 16);
}

template <typename Stale> void RemoveMatching(const QString& folder, Stale stale) {
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    for (const QString& name :
         dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot)) {
        if (const std::optional<QStringView> saved = SavedName(name); saved && stale(*saved))
            dir.remove(name);
    }
}

} // namespace

void RemoveStaleSaves(const QString& folder) {
    RemoveMatching(folder, IsGameFile);
}

void RemoveStaleSavesOf(const QString& path) {
    const QFileInfo file(path);
    RemoveMatching(file.path(),
                   [saved = file.fileName()](QStringView name) { return name == saved; });
}
