// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The game's side of the conversation with its sound server: a local socket the game only
// writes to. It is a plain socket, not Qt's: Qt's local socket puts some 0.7 MB of Qt's
// network library into the game's memory, for a few bytes now and then.
class RSoundLink {
public:
    RSoundLink() = default;
    RSoundLink(const RSoundLink&) = delete;
    RSoundLink& operator=(const RSoundLink&) = delete;
    ~RSoundLink() { Close(); }

    // Opens the conversation with the server at address; false when none answers.
    bool Open(const QString& address);
    // Hands the state to the open conversation without waiting for the server to act on
    // it: true when it was handed over, false when there is no conversation or it failed.
    bool Poke(const QString& item, int state);
    void Close();

private:
    int Socket = -1;
};
