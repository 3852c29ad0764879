// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundLink.h"
#include "SoundConversation.h"

#include <QFile>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

bool RSoundLink::Open(const QString& address) {
    // A conversation with a server that has gone is left behind.
    Close();
    const QByteArray path = QFile::encodeName(address);
    sockaddr_un server{};
    server.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof server.sun_path))
        return false;
    std::memcpy(server.sun_path, path.constData(), path.size());
    // Never blocking: a server too busy to take the call counts as none, and the caller
    // tries again while the server runs.
    Socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (Socket >= 0 &&
        connect(Socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0)
        return true;
    Close();
    return false;
}

bool RSoundLink::Poke(const QString& item, int state) {
    if (Socket < 0)
        return false;
    const QByteArray message = PokeMessage(item, state);
    // A server that has gone makes this fail rather than raise a signal that ends the game;
    // a message only partly sent would garble the conversation, so the link ends.
    if (send(Socket, message.constData(), size_t(message.size()), MSG_NOSIGNAL) == message.size())
        return true;
    Close();
    return false;
}

void RSoundLink::Close() {
    if (Socket >= 0)
        close(Socket);
    Socket = -1;
}
