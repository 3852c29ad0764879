// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

// What a screen reader would be told: Qt's accessibility switched on as when assistive
// technology connects, and every update event kept, with its text change if it has one.
class RScreenReader {
public:
    // One event, copied out of Qt's object. Position stays -1 and both texts stay empty unless the
    // event is a text insertion, removal or update.
    struct Heard {
        QObject* Object = nullptr;
        QAccessible::Event Type = QAccessible::InvalidEvent;
        int Position = -1;
        QString Removed;
        QString Inserted;
    };

    // The handler is one per process, so two readers must not overlap. The list is cleared last,
    // which drops what an earlier reader kept and whatever switching on has raised.
    RScreenReader() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(&Hear);
        Events().clear();
    }
    ~RScreenReader() {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }

    // Static because the handler is a plain function with no reader object to write to. The events
    // stay readable after a reader is destroyed, until the next one is made.
    static std::vector<Heard>& Events() {
        static std::vector<Heard> events;
        return events;
    }

    // The events about object, in order.
    static std::vector<Heard> About(const QObject* object) {
        std::vector<Heard> heard;
        // Compares addresses only, without following them, so events of an object since deleted
        // can still be looked up.
        for (const Heard& event : Events())
            if (event.Object == object)
                heard.push_back(event);
        return heard;
    }

private:
    static void Hear(QAccessibleEvent* event) {
        Heard heard;
        heard.Object = event->object();
        heard.Type = event->type();
        // The type decides which event class the cast may use; an update carries both the removed
        // and the inserted text.
        if (event->type() == QAccessible::TextInserted) {
            const auto* insert = static_cast<QAccessibleTextInsertEvent*>(event);
            heard.Position = insert->changePosition();
            heard.Inserted = insert->textInserted();
        } else if (event->type() == QAccessible::TextRemoved) {
            const auto* remove = static_cast<QAccessibleTextRemoveEvent*>(event);
            heard.Position = remove->changePosition();
            heard.Removed = remove->textRemoved();
        } else if (event->type() == QAccessible::TextUpdated) {
            const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
            heard.Position = update->changePosition();
            heard.Removed = update->textRemoved();
            heard.Inserted = update->textInserted();
        }
        Events().push_back(heard);
    }
};
