// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadOnlyTextAccessible.h"

#include <QWidget>

// Answers assistive technology's questions about a read-only text from two virtual hooks, Text()
// and InOrder(). No copy is kept, so each query for the value, a range or the length calls Text()
// afresh.
RReadOnlyTextAccessible::RReadOnlyTextAccessible(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::StaticText) {}

void* RReadOnlyTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The text interface is a second base at its own address, so the cast must precede the
    // conversion to void*.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString RReadOnlyTextAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return Text();
    const QString plain = QAccessibleWidget::text(kind);
    if (kind != QAccessible::Description || InOrder())
        return plain;
    // A plain description "Till" becomes "Out of order. Till".
    const QString outOfOrder = QStringLiteral("Out of order");
    return plain.isEmpty() ? outOfOrder : outOfOrder + QStringLiteral(". ") + plain;
}

QAccessible::State RReadOnlyTextAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    // A default: RScreenAccessible replaces it when its grid has one row.
    state.multiLine = true;
    return state;
}

void RReadOnlyTextAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString RReadOnlyTextAccessible::text(int startOffset, int endOffset) const {
    // endOffset is exclusive: 3 and 7 give the four characters 3 to 6.
    return Text().mid(startOffset, endOffset - startOffset);
}

int RReadOnlyTextAccessible::characterCount() const {
    return static_cast<int>(Text().size());
}

QRect RReadOnlyTextAccessible::characterRect(int) const {
    return rect();
}

// Reports the whole text as one run without attributes, whichever offset is asked about.
QString RReadOnlyTextAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
