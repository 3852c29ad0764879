// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextChangeAnnouncement.h"

#include <QAccessible>

// Picks the accessibility event by which of the two strings is empty, so a replacement goes out as
// one update carrying both texts. The event can live on the stack, since updateAccessibility does
// not take ownership of it.
void AnnounceTextChange(QObject* object, int position, const QString& removed,
                        const QString& inserted) {
    if (removed.isEmpty() && inserted.isEmpty())
        return;
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(object, position, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(object, position, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(object, position, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}
