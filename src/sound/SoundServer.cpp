// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundServer.h"
#include "PeerProcess.h"

#include <QLocalSocket>

#include <utility>

namespace {
// A client that sends faster than this is read no faster: the rest waits in its socket.
constexpr qint64 ReadBufferBytes = 4096;
} // namespace

RSoundServer::RSoundServer(RCueOutput& output, QObject* parent) : QObject(parent), Output(output) {
    connect(&Server, &QLocalServer::newConnection, this, &RSoundServer::Accept);
}

// The clients' sockets belong to the listening server and go with it, after the client
// table: they must not report their end into it.
RSoundServer::~RSoundServer() {
    for (auto socket = Clients.keyBegin(); socket != Clients.keyEnd(); ++socket)
        (*socket)->disconnect(this);
}

bool RSoundServer::Listen(const QString& folder, const QString& service, qint64 gamePid) {
    Address = ConversationAddress(folder, service, Topic);
    Game = gamePid;
    return ListenAtAddress();
}

bool RSoundServer::ListenAtAddress() {
    // A socket left by a server that ended without closing is no longer heard.
    QLocalServer::removeServer(Address);
    Server.setSocketOptions(QLocalServer::UserAccessOption);
    return Server.listen(Address);
}

void RSoundServer::KeepListening() {
    if (!Address.isEmpty() && !Server.isListening())
        ListenAtAddress();
}

void RSoundServer::Accept() {
    while (QLocalSocket* socket = Server.nextPendingConnection()) {
        if (PeerProcess(socket->socketDescriptor()) != Game || Clients.size() >= MostClients) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(ReadBufferBytes);
        Clients.insert(socket, RClient{});
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { Drop(socket); });
        ReadFrom(socket);
    }
}

void RSoundServer::ReadFrom(QLocalSocket* socket) {
    const auto client = Clients.find(socket);
    if (client == Clients.end())
        return;
    for (const QByteArray& data : client->Reader.Read(socket->readAll(), SoundConversation::Item)) {
        if (const std::optional<int> state = PokedState(data)) {
            client->Poked = true;
            DdeServerItem1PokeData(*state);
        }
    }
}

void RSoundServer::Drop(QLocalSocket* socket) {
    const bool wasGame = Clients.value(socket).Poked;
    Clients.remove(socket);
    socket->deleteLater();
    if (wasGame)
        emit SoundServerClose();
}

void RSoundServer::DdeServerItem1PokeData(int state) {
    if (state == SoundState)
        return;
    if (state == SoundStates::Silence) {
        // The closing sound ends a loop: with none playing there is nothing to close. It
        // plays without waiting, so that nothing the server hears next, its game's end
        // included, waits.
        if (std::exchange(Looping, false))
            Output.Play(Cues::Closing);
    } else if (state == SoundStates::Muted) {
        if (std::exchange(Looping, false))
            Output.Stop();
    } else if (state == SoundStates::RedAlert) {
        Output.Loop(Cues::RedAlertLoop);
        Looping = true;
    } else if (state == SoundStates::ShipHum) {
        Output.Loop(Cues::ShipHumLoop);
        Looping = true;
    }
    SoundState = state;
}
