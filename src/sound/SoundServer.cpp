#include "SoundServer.h"
#include "PeerUser.h"

#include <QLocalSocket>

namespace {
// A client that sends faster than this is read no faster: the rest waits in its socket.
constexpr qint64 ReadBufferBytes = 4096;
} // namespace

RSoundServer::RSoundServer(RCueOutput& output, QObject* parent) : QObject(parent), Output(output) {
    connect(&Server, &QLocalServer::newConnection, this, &RSoundServer::Accept);
}

bool RSoundServer::Listen(const QString& service, qint64 gamePid) {
    const QString address = ConversationAddress(service, Topic, gamePid);
    // A socket left by a server of an earlier game of the same number is no longer heard.
    QLocalServer::removeServer(address);
    Server.setSocketOptions(QLocalServer::UserAccessOption);
    return Server.listen(address);
}

void RSoundServer::Accept() {
    while (QLocalSocket* socket = Server.nextPendingConnection()) {
        if (!SameUser(socket->socketDescriptor())) {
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
    if (state == SoundStates::Silence)
        Output.Purge(Cues::Closing);
    else if (state == SoundStates::RedAlert)
        Output.Loop(Cues::RedAlertLoop);
    else if (state == SoundStates::ShipHum)
        Output.Loop(Cues::ShipHumLoop);
    SoundState = state;
}
