// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocalSocket>
#include <QString>

// The game's side of the conversation with its sound server.
class RSoundLink {
public:
    // Opens the conversation with the server at address; false when none answers.
    bool Open(const QString& address);
    // Hands the state to the open conversation without waiting for the server to act on
    // it: true when it was handed over, false when there is no conversation or it failed.
    bool Poke(const QString& item, int state);
    void Close();

private:
    QLocalSocket Socket;
};
