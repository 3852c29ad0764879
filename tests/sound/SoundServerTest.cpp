// The conversation's messages and the server's rules, on one process.
#include "SoundServer.h"
#include "SoundConversation.h"

#include <QTest>

namespace {

// Remembers what the server asked to play.
struct RecordingOutput final : RCueOutput {
    QStringList Calls;
    void Play(int cue) override { Calls.append(QStringLiteral("play %1").arg(cue)); }
    void Loop(int cue) override { Calls.append(QStringLiteral("loop %1").arg(cue)); }
    void Purge(int cue) override { Calls.append(QStringLiteral("purge %1").arg(cue)); }
};

} // namespace

class SoundServerTest : public QObject {
    Q_OBJECT

private slots:
    void RepeatRule_data() {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("kept");
        QTest::newRow("the game's first poke, then red")
            << QList<int>{-1, 0} << QStringList{"purge 131", "loop 123"} << 0;
        QTest::newRow("red twice loops once")
            << QList<int>{-1, 0, 0} << QStringList{"purge 131", "loop 123"} << 0;
        QTest::newRow("red, then docked")
            << QList<int>{-1, 0, 1} << QStringList{"purge 131", "loop 123", "loop 127"} << 1;
        // After the mission end's silence the next mission's scan starts a loop again.
        QTest::newRow("a new mission after the end")
            << QList<int>{-1, 1, -1, 1}
            << QStringList{"purge 131", "loop 127", "purge 131", "loop 127"} << 1;
        QTest::newRow("the server starts as if told 0") << QList<int>{0} << QStringList{} << 0;
        QTest::newRow("another number: kept, silent")
            << QList<int>{-1, 7, 7, 1} << QStringList{"purge 131", "loop 127"} << 1;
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

    void PokeMessageIsTheItemAndTheNumber() {
        QCOMPARE(PokeMessage(SoundConversation::Item, -1),
                 QByteArray("DdeServerItem1") + '\0' + "-1" + '\0');
    }
};

QTEST_GUILESS_MAIN(SoundServerTest)
#include "SoundServerTest.moc"
