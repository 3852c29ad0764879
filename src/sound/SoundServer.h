#pragma once

#include "CueOutput.h"
#include "SoundConversation.h"

#include <QHash>
#include <QLocalServer>
#include <QObject>

class QLocalSocket;

// The server side of the conversation: plays the ambient loop that the game's pokes ask
// for. Only a process of the same user may talk to it; whatever else a client sends is
// read and dropped.
class RSoundServer : public QObject {
    Q_OBJECT

public:
    explicit RSoundServer(RCueOutput& output, QObject* parent = nullptr);

    // The topic this conversation answers to; the game's own copy is renamed.
    QString Topic = SoundConversation::ServerTopic;
    // The last state received; the server starts as if told 0.
    int SoundState = 0;

    // Starts answering for the game with process id gamePid; false if it cannot.
    bool Listen(const QString& service, qint64 gamePid);

    // A state poked into the item: the same state again changes nothing; -1 silences the
    // loop, 0 loops the red alert, 1 the ship's hum, any other number is only kept.
    void DdeServerItem1PokeData(int state);

signals:
    // The game has closed its conversation.
    void SoundServerClose();

private:
    RCueOutput& Output;
    QLocalServer Server;
    struct RClient {
        RPokeReader Reader;
        bool Poked = false; // has sent a good poke: it is the game
    };
    QHash<QLocalSocket*, RClient> Clients;

    void Accept();
    void ReadFrom(QLocalSocket* socket);
    void Drop(QLocalSocket* socket);
};
