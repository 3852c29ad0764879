// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenAccessibility.h"

#include "RQVScreen.h"
#include "ScreenAccessible.h"
#include "TextChangeAnnouncement.h"

#include <QAccessible>

#include <utility>

namespace {

QAccessibleInterface* ScreenInterface(const QString&, QObject* object) {
    if (auto* screen = dynamic_cast<RQVScreen*>(object))
        return new RScreenAccessible(screen);
    return nullptr;
}

} // namespace

void InstallScreenAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ScreenInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

// Only the part of the text that changed is sent, so a reader speaks a new line rather
// than the whole screen again. The difference is taken against what the reader last read
// or was told; without a reader nothing is computed at all, as the text changes often.
void RQVScreen::AnnounceText() {
    const bool activeChanged = std::exchange(AnnouncedActive, Grid.Active) != Grid.Active;
    if (!QAccessible::isActive()) {
        AnnouncedText.reset();
        return;
    }
    if (activeChanged) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    const QString after = Grid.VisibleText();
    // A reader that never read the text is told all of it.
    const QString before = std::exchange(AnnouncedText, after).value_or(QString());
    qsizetype start = 0;
    while (start < before.size() && start < after.size() && before[start] == after[start])
        ++start;
    qsizetype end = 0;
    while (end < before.size() - start && end < after.size() - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    AnnounceTextChange(this, static_cast<int>(start),
                       before.mid(start, before.size() - start - end),
                       after.mid(start, after.size() - start - end));
}
