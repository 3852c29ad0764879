// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ReadOnlyTextAccessible.h"

class RSectorView;

// What a screen reader sees of the sector view: what stands where, one line for each
// thing. Out of order, its description says so; what it showed last still reads.
class RSectorViewAccessible : public RReadOnlyTextAccessible {
public:
    explicit RSectorViewAccessible(RSectorView* view);

protected:
    QString Text() const override;
    bool InOrder() const override;

private:
    RSectorView* View() const;
};

// Gives every sector view its accessible interface. Safe to call more than once: the
// factory is installed at the first call. Nothing is built until assistive technology asks.
void InstallSectorViewAccessibility();
