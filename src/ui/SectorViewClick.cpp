// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sector view as a way to give orders: a click opens the panel that carries the order
// out, filled in. Nothing runs until the player presses "Enter".
#include "TForm1.h"

#include <QLineEdit>

void TForm1::PaintBox1Click(int row, int col) {
    if (Sliding() || AnyPanelShown())
        return;
    const std::optional<RSectorOrder> order = Game->SectorOrder(row, col);
    if (!order)
        return;
    const RCommandPanel opened = CommandPanels()[static_cast<std::size_t>(order->Panel)];
    opened.Opener->click();
    if (order->Panel == RCommandButton::Tor) {
        LabeledEdit5->setText(order->Course);
    } else {
        LabeledEdit1->setText(order->Course);
        LabeledEdit2->setText(order->Warp);
    }
    // Ready to be typed over, as when the panel opens with its own values.
    if (auto* box = qobject_cast<QLineEdit*>(opened.FirstBox))
        box->selectAll();
}
