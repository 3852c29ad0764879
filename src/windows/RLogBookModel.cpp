// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RLogBookModel.h"
#include "RCategoryPanel.h"
#include "TextFormat.h"

// Presents a log held by reference as list rows, with Open giving both the row count and each
// row's open state. Fill must run before there are rows to show; data then reads the log and Open
// by the same row number, and setData changes the flag. The log must not shrink until Clear or the
// next Fill, because data checks a row against Open's size alone.
RLogBookModel::RLogBookModel(const QList<RLogData>& log, QObject* parent)
    : QAbstractListModel(parent), Log(log) {}

void RLogBookModel::Fill() {
    beginResetModel();
    // Entries added to the log later get no row until the next Fill.
    Open.assign(static_cast<size_t>(Log.size()), false);
    endResetModel();
}

void RLogBookModel::Clear() {
    beginResetModel();
    Open = {};
    endResetModel();
}

int RLogBookModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Open.size());
}

QVariant RLogBookModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const RLogData& entry = Log[index.row()];
    const bool open = Open[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return Fmt("STARDATE : %9.4f", entry.Stardate);
    case RCategoryPanel::TextRole:
        return entry.Text;
    case RCategoryPanel::OpenRole:
        return open;
    case Qt::AccessibleDescriptionRole:
        // A screen reader hears the text of an open entry, as the eye sees it.
        return open ? QString(entry.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                    : QString();
    default:
        return {};
    }
}

bool RLogBookModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != RCategoryPanel::OpenRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    Open[static_cast<size_t>(index.row())] = value.toBool();
    // The description depends on the flag, so both roles are reported as changed.
    emit dataChanged(index, index, {RCategoryPanel::OpenRole, Qt::AccessibleDescriptionRole});
    return true;
}
