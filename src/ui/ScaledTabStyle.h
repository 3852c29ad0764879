// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The application's style, with the room beside and above a tab's text grown and shrunk
// with the window, as the text is: at a fixed size it left the library computer's five
// tabs too little room in a small window, and they hid behind scroll arrows.
class RScaledTabStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
