// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CueOutput.h"
#include "SoundConversation.h"

#include <QHash>
#include <QLocalServer>
#include <QObject>

class QLocalSocket;

// The server side of the conversation: plays the ambient loop that the game's pokes ask
// for. Only the game that started it may talk to it, over a few conversations at most;
// whatever else a client sends is read and dropped.
class RSoundServer : public QObject {
    Q_OBJECT

public:
    explicit RSoundServer(RCueOutput& output, QObject* parent = nullptr);
    ~RSoundServer() override;

    // The topic this conversation answers to; the game's own copy is renamed.
    QString Topic = SoundConversation::ServerTopic;
    // The last state received; the server starts as if told 0.
    int SoundState = 0;
    // The conversations it keeps at once; the game needs one, and more are refused.
    static constexpr qsizetype MostClients = 8;

    // Starts answering in folder for the game with process id gamePid; false if it cannot.
    bool Listen(const QString& folder, const QString& service, qint64 gamePid);
    // Listens again if an error has closed the socket, as running out of descriptors does.
    void KeepListening();

    // A state poked into the item: the same state again changes nothing; -1 silences the
    // loop, 0 loops the red alert, 1 the ship's hum, any other number is only kept.
    void DdeServerItem1PokeData(int state);

signals:
    // The game has closed its conversation.
    void SoundServerClose();

private:
    RCueOutput& Output;
    QLocalServer Server;
    QString Address;
    qint64 Game = -1;
    bool Looping = false;
    struct RClient {
        RPokeReader Reader;
        bool Poked = false; // has sent a good poke: it is the game's conversation
    };
    QHash<QLocalSocket*, RClient> Clients;

    bool ListenAtAddress();
    void Accept();
    void ReadFrom(QLocalSocket* socket);
    void Drop(QLocalSocket* socket);
};
