// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversation's messages and the server's rules, on one process.
#include "SoundServer.h"
#include "ChildClient.h"
#include "SoundConversation.h"
#include "SoundLink.h"

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Remembers what the server asked to play.
struct RecordingOutput final : RCueOutput {
    QStringList Calls;
    void Play(int cue) override { Calls.append(QStringLiteral("play %1").arg(cue)); }
    void Loop(int cue) override { Calls.append(QStringLiteral("loop %1").arg(cue)); }
    void Purge(int cue) override { Calls.append(QStringLiteral("purge %1").arg(cue)); }
    void Stop() override { Calls.append(QStringLiteral("stop")); }
};

// A server listening in a folder of the test's own, with this process as its game.
struct ListeningServer {
    QTemporaryDir Folder;
    RecordingOutput Output;
    RSoundServer Server{Output};
    QSignalSpy Closed{&Server, &RSoundServer::SoundServerClose};

    bool Listen() {
        return Server.Listen(Folder.path(), QStringLiteral("quorvex"),
                             QCoreApplication::applicationPid());
    }
    QString Address() const {
        return ConversationAddress(Folder.path(), QStringLiteral("quorvex"),
                                   SoundConversation::ServerTopic);
    }
};

QByteArray Poke(int state) {
    return PokeMessage(SoundConversation::Item, state);
}

// Every descriptor this process may open but one is taken while it lives.
class RDescriptorsUsedUp {
public:
    RDescriptorsUsedUp() {
        getrlimit(RLIMIT_NOFILE, &Saved);
        rlimit fewer = Saved;
        fewer.rlim_cur = std::min<rlim_t>(Saved.rlim_cur, 256);
        setrlimit(RLIMIT_NOFILE, &fewer);
        for (int descriptor; (descriptor = dup(STDERR_FILENO)) >= 0;)
            Taken.push_back(descriptor);
        close(Taken.back());
        Taken.pop_back();
    }
    ~RDescriptorsUsedUp() {
        for (int descriptor : Taken)
            close(descriptor);
        setrlimit(RLIMIT_NOFILE, &Saved);
    }

private:
    rlimit Saved{};
    std::vector<int> Taken;
};

} // namespace

class SoundServerTest : public QObject {
    Q_OBJECT

private slots:
    void RepeatRule_data() {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("kept");
        // The game links with silence: with nothing playing there is nothing to close.
        QTest::newRow("the game's first poke, then red")
            << QList<int>{-1, 0} << QStringList{"loop 123"} << 0;
        QTest::newRow("a muted game's first mission is silent")
            << QList<int>{-1, -2, -2} << QStringList{} << -2;
        // Turning the sound off ends the loop without the closing sound; on again, the loop
        // starts again.
        QTest::newRow("muted during a loop, then on again")
            << QList<int>{-1, 0, -2, -2, 0} << QStringList{"loop 123", "stop", "loop 123"} << 0;
        QTest::newRow("red twice loops once")
            << QList<int>{-1, 0, 0} << QStringList{"loop 123"} << 0;
        QTest::newRow("red, then docked")
            << QList<int>{-1, 0, 1} << QStringList{"loop 123", "loop 127"} << 1;
        // After the mission end's silence the next mission's scan starts a loop again.
        QTest::newRow("a new mission after the end")
            << QList<int>{-1, 1, -1, 1} << QStringList{"loop 127", "play 131", "loop 127"} << 1;
        QTest::newRow("the server starts as if told 0") << QList<int>{0} << QStringList{} << 0;
        QTest::newRow("another number: kept, silent")
            << QList<int>{-1, 7, 7, 1} << QStringList{"loop 127"} << 1;
        QTest::newRow("another number leaves the loop to be closed")
            << QList<int>{1, 7, -1} << QStringList{"loop 127", "play 131"} << -1;
    }
    void RepeatRule() {
        QFETCH(QList<int>, states);
        QFETCH(QStringList, calls);
        QFETCH(int, kept);
        RecordingOutput output;
        RSoundServer server(output);
        for (int state : states)
            server.DdeServerItem1PokeData(state);
        QCOMPARE(output.Calls, calls);
        QCOMPARE(server.SoundState, kept);
    }

    void PokedStates_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("state"); // INT_MIN: no state
        QTest::newRow("-1") << QByteArray("-1") << -1;
        QTest::newRow("0") << QByteArray("0") << 0;
        QTest::newRow("1") << QByteArray("1") << 1;
        QTest::newRow("another number") << QByteArray("42") << 42;
        QTest::newRow("empty") << QByteArray() << INT_MIN;
        QTest::newRow("plus sign") << QByteArray("+1") << INT_MIN;
        QTest::newRow("blank") << QByteArray(" 1") << INT_MIN;
        QTest::newRow("line feed after it") << QByteArray("2\n") << INT_MIN;
        QTest::newRow("fraction") << QByteArray("1.5") << INT_MIN;
        QTest::newRow("too large") << QByteArray("9999999999") << INT_MIN;
        QTest::newRow("letters") << QByteArray("red") << INT_MIN;
        QTest::newRow("bytes above 127") << QByteArray("\xb9") << INT_MIN;
    }
    void PokedStates() {
        QFETCH(QByteArray, data);
        QFETCH(int, state);
        const std::optional<int> read = PokedState(data);
        QCOMPARE(read.has_value(), state != INT_MIN);
        if (read)
            QCOMPARE(*read, state);
    }

    // The good pokes come through whatever is sent around them, in any pieces.
    void ReadsPokesOutOfAnything_data() {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QList<QByteArray>>("pokes");
        const QByteArray item = "DdeServerItem1";
        QTest::newRow("one poke") << QList<QByteArray>{item + '\0' + "0" + '\0'}
                                  << QList<QByteArray>{"0"};
        QTest::newRow("byte by byte")
            << QList<QByteArray>{"D", "deServerItem1", QByteArray(1, 0), "-", "1", QByteArray(1, 0)}
            << QList<QByteArray>{"-1"};
        QTest::newRow("another item")
            << QList<QByteArray>{"Other" + QByteArray(1, 0) + "1" + '\0' + item + '\0' + "0" + '\0'}
            << QList<QByteArray>{"0"};
        QTest::newRow("garbage first")
            << QList<QByteArray>{"\x01\x02junk" + QByteArray(1, 0) + item + '\0' + "1" + '\0'}
            << QList<QByteArray>{"1"};
        QTest::newRow("an endless field, then a poke")
            << QList<QByteArray>{QByteArray(100000, 'x'), item, QByteArray(1, 0),
                                 item + '\0' + "1" + '\0'}
            << QList<QByteArray>{"1"};
        QTest::newRow("endless data")
            << QList<QByteArray>{item + '\0' + QByteArray(5000, '1') + '\0'} << QList<QByteArray>{};
        QTest::newRow("half a poke") << QList<QByteArray>{item + '\0' + "1"} << QList<QByteArray>{};
        const QByteArray longest(SoundConversation::LongestField, '1');
        QTest::newRow("data at the limit")
            << QList<QByteArray>{item + '\0' + longest + '\0'} << QList<QByteArray>{longest};
        QTest::newRow("data one past the limit")
            << QList<QByteArray>{item + '\0' + longest + '1' + '\0'} << QList<QByteArray>{};
    }
    void ReadsPokesOutOfAnything() {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QList<QByteArray>, pokes);
        RPokeReader reader;
        QList<QByteArray> read;
        for (const QByteArray& piece : pieces)
            read += reader.Read(piece, SoundConversation::Item);
        QCOMPARE(read, pokes);
    }

    // Another process of the same user may knock, but only the game is heard, and only the
    // game's leaving ends the server.
    void OnlyTheGameIsHeard() {
        ListeningServer s;
        QVERIFY(s.Listen());
        RSoundLink game;
        QVERIFY(game.Open(s.Address()));
        QVERIFY(game.Poke(SoundConversation::Item, -1));
        QVERIFY(game.Poke(SoundConversation::Item, 1));
        QTRY_COMPARE(s.Output.Calls, QStringList{"loop 127"});

        RChildClient other(s.Address(), {Poke(0)}, RChildClient::RThen::Leaves);
        QVERIFY(other.Sent(5000));
        other.Kill();
        QTest::qWait(300); // the server hears of the visit and of its end
        QVERIFY(game.Poke(SoundConversation::Item, -1));
        QTRY_COMPARE(s.Output.Calls, (QStringList{"loop 127", "play 131"}));
        QCOMPARE(s.Closed.count(), 0);

        game.Close();
        QTRY_COMPARE(s.Closed.count(), 1);
    }

    // A poke to a server that has gone fails, and every one after it, without a signal that
    // would end the game.
    void APokeToAServerThatHasGoneFails() {
        RSoundLink game;
        {
            ListeningServer s;
            QVERIFY(s.Listen());
            QVERIFY(game.Open(s.Address()));
            QVERIFY(game.Poke(SoundConversation::Item, 1));
            QTRY_COMPARE(s.Output.Calls, QStringList{"loop 127"});
        }
        QVERIFY(!game.Poke(SoundConversation::Item, 0));
        QVERIFY(!game.Poke(SoundConversation::Item, 0));
    }

    // A server that ends while clients are still connected ends quietly: its clients'
    // sockets go after its client table and must not report into it.
    void EndsWhileClientsAreConnected() {
        RSoundLink game, second;
        int closesReported = 0;
        {
            ListeningServer s;
            QVERIFY(s.Listen());
            QObject::connect(&s.Server, &RSoundServer::SoundServerClose,
                             [&closesReported] { ++closesReported; });
            QVERIFY(game.Open(s.Address()));
            QVERIFY(game.Poke(SoundConversation::Item, 1));
            QVERIFY(second.Open(s.Address()));
            QVERIFY(second.Poke(SoundConversation::Item, 0));
            QTRY_COMPARE(s.Output.Calls, (QStringList{"loop 127", "loop 123"}));
        }
        QCOMPARE(closesReported, 0);
    }

    // However many conversations are opened, a few are kept and the rest refused, so that
    // the server never runs out of descriptors; the kept ones are still heard.
    void KeepsAFewConversations() {
        ListeningServer s;
        QVERIFY(s.Listen());
        std::vector<std::unique_ptr<QLocalSocket>> clients;
        for (qsizetype i = 0; i < RSoundServer::MostClients + 4; ++i) {
            clients.push_back(std::make_unique<QLocalSocket>());
            clients.back()->connectToServer(s.Address());
            QVERIFY(clients.back()->waitForConnected(1000));
        }
        const auto kept = [&] {
            return std::count_if(clients.begin(), clients.end(), [](const auto& client) {
                return client->state() == QLocalSocket::ConnectedState;
            });
        };
        QTRY_COMPARE(kept(), RSoundServer::MostClients);
        const auto heard = std::find_if(clients.begin(), clients.end(), [](const auto& client) {
            return client->state() == QLocalSocket::ConnectedState;
        });
        (*heard)->write(Poke(1));
        QTRY_COMPARE(s.Output.Calls, QStringList{"loop 127"});
    }

    // Running out of descriptors closes a listening socket; the server listens again.
    void ListensAgainAfterRunningOutOfDescriptors() {
        ListeningServer s;
        QVERIFY(s.Listen());
        {
            RDescriptorsUsedUp usedUp;
            QLocalSocket client; // takes the last descriptor, leaving none to accept it
            client.connectToServer(s.Address());
            QTRY_VERIFY(!QFile::exists(s.Address()));
        }
        s.Server.KeepListening();
        RSoundLink game;
        QVERIFY(game.Open(s.Address()));
        QVERIFY(game.Poke(SoundConversation::Item, 0));
        QVERIFY(game.Poke(SoundConversation::Item, 1));
        QTRY_COMPARE(s.Output.Calls, QStringList{"loop 127"});
    }

    void PokeMessageIsTheItemAndTheNumber() {
        QCOMPARE(PokeMessage(SoundConversation::Item, -1),
                 QByteArray("DdeServerItem1") + '\0' + "-1" + '\0');
    }
};

QTEST_GUILESS_MAIN(SoundServerTest)
#include "SoundServerTest.moc"
