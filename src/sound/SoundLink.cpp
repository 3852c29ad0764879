// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundLink.h"
#include "SoundConversation.h"

namespace {
constexpr int ConnectMilliseconds = 100;
} // namespace

bool RSoundLink::Open(const QString& address) {
    // A conversation with a server that has gone is left behind.
    Socket.abort();
    Socket.connectToServer(address);
    if (Socket.waitForConnected(ConnectMilliseconds))
        return true;
    Socket.abort();
    return false;
}

bool RSoundLink::Poke(const QString& item, int state) {
    if (Socket.state() != QLocalSocket::ConnectedState)
        return false;
    const QByteArray message = PokeMessage(item, state);
    if (Socket.write(message) != message.size())
        return false;
    Socket.flush();
    return Socket.state() == QLocalSocket::ConnectedState;
}

void RSoundLink::Close() {
    Socket.disconnectFromServer();
    if (Socket.state() != QLocalSocket::UnconnectedState)
        Socket.waitForDisconnected(100);
}
