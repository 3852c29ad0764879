// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SectorViewAccessible.h"

#include "GameCodes.h"
#include "SectorView.h"
#include "TextChangeAnnouncement.h"

#include <QAccessible>

#include <utility>

namespace {

// What the sector codes from First to Last show, in the order a listener hears them.
struct RSectorThing {
    int First;
    int Last;
    const char* Word;
};
constexpr std::array<RSectorThing, 6> SectorThings{
    {{SectorContents::Ship, SectorContents::Ship, "ORVANTE"},
     {SectorContents::Gressik, SectorContents::Gressik, "GRESSIK"},
     {SectorContents::Starbase, SectorContents::Starbase, "STARBASE"},
     {SectorContents::Star, SectorContents::Star, "STAR"},
     {SectorContents::Torpedo, SectorContents::Torpedo, "TORPEDO"},
     {SectorContents::FirstExplosionFrame, SectorContents::LastExplosionFrame, "EXPLOSION"}}};

// The word of what a sector code shows; null for an empty sector.
const char* WordFor(int code) {
    for (const RSectorThing& thing : SectorThings)
        if (code >= thing.First && code <= thing.Last)
            return thing.Word;
    return nullptr;
}

QAccessibleInterface* SectorViewInterface(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<RSectorView*>(object))
        return new RSectorViewAccessible(view);
    return nullptr;
}

// The lines from the first that differs to the last that differs, and where they begin.
struct RChangedLines {
    int Position = 0;
    QString Removed;
    QString Inserted;
};

// Both texts end every line with a line feed.
RChangedLines ChangedLines(const QString& before, const QString& after) {
    const QStringList old = before.split(u'\n', Qt::SkipEmptyParts);
    const QStringList now = after.split(u'\n', Qt::SkipEmptyParts);
    qsizetype first = 0;
    while (first < old.size() && first < now.size() && old[first] == now[first])
        ++first;
    qsizetype last = 0;
    while (last < old.size() - first && last < now.size() - first &&
           old[old.size() - 1 - last] == now[now.size() - 1 - last])
        ++last;
    RChangedLines change;
    for (qsizetype i = 0; i < first; ++i)
        change.Position += static_cast<int>(old[i].size()) + 1;
    for (qsizetype i = first; i < old.size() - last; ++i)
        change.Removed += old[i] + u'\n';
    for (qsizetype i = first; i < now.size() - last; ++i)
        change.Inserted += now[i] + u'\n';
    return change;
}

} // namespace

RSectorViewAccessible::RSectorViewAccessible(RSectorView* view) : RReadOnlyTextAccessible(view) {}

RSectorView* RSectorViewAccessible::View() const {
    return static_cast<RSectorView*>(widget());
}

// What the reader reads is what later changes are told against.
QString RSectorViewAccessible::Text() const {
    RSectorView* view = View();
    return *(view->AnnouncedText = view->ContentsText());
}

bool RSectorViewAccessible::InOrder() const {
    return View()->Working;
}

void InstallSectorViewAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(SectorViewInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

QString RSectorView::SectorText(int row, int col) const {
    QString text = QStringLiteral("SECTOR %1,%2").arg(row).arg(col);
    if (Shown && Codes)
        if (const char* word = WordFor((*Codes)[row - 1][col - 1]))
            text += QStringLiteral(": ") + QLatin1String(word);
    return text;
}

QString RSectorView::ContentsText() const {
    QString text;
    if (!Shown || !Codes)
        return text;
    for (const RSectorThing& thing : SectorThings)
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column)
                if (const int code = (*Codes)[row][column];
                    code >= thing.First && code <= thing.Last)
                    text += QStringLiteral("%1 AT SECTOR %2,%3\n")
                                .arg(QLatin1String(thing.Word))
                                .arg(row + 1)
                                .arg(column + 1);
    return text;
}

// Only the lines that changed are sent, so that a reader speaks a move rather than the
// whole quadrant again, against what the reader last read or was told. Without a reader
// nothing is computed at all.
void RSectorView::AnnounceContents() {
    const bool workingChanged = std::exchange(AnnouncedWorking, Working) != Working;
    if (!QAccessible::isActive()) {
        AnnouncedText.reset();
        return;
    }
    if (workingChanged) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    const QString after = ContentsText();
    // A reader that never read the text is told all of it.
    const QString before = std::exchange(AnnouncedText, after).value_or(QString());
    const RChangedLines change = ChangedLines(before, after);
    AnnounceTextChange(this, change.Position, change.Removed, change.Inserted);
}
