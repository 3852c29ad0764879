// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RLogData.h"

#include <QAbstractListModel>
#include <QList>

#include <vector>

// The entries of the captain's log as category panels (see RCategoryPanel): one row per
// entry, captioned "STARDATE : %9.4f", with the entry's text. Nothing is copied from the log:
// a caption is made when a row is looked at, so a log of millions of entries costs its
// entries and a bit for each.
class RLogBookModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The log must outlive the model; the model starts empty.
    explicit RLogBookModel(const QList<RLogData>& log, QObject* parent = nullptr);

    // Takes up the log's entries as they are now, every panel closed.
    void Fill();
    // Lets go of every entry.
    void Clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    const QList<RLogData>& Log;
    std::vector<bool> Open; // one for each row
};
