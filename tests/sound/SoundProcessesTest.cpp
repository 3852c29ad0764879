// The game's link and the sound server as two real processes: this test plays the game.
#include "SoundConversation.h"
#include "SoundLink.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The program's file name is the conversation's service.
const QString Service = QStringLiteral("quorvex");

// A sound server started for the game with process id game, as the game starts it.
struct Server {
    QProcess Process;
    explicit Server(qint64 game) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUORVEX_GAME_PID"), QString::number(game));
        Process.setProcessEnvironment(environment);
        Process.start(QStringLiteral(QUORVEX_GAME), {QStringLiteral("/SOUND")});
    }
    ~Server() {
        Process.kill();
        Process.waitForFinished();
    }
    bool EndsWithin(int milliseconds) { return Process.waitForFinished(milliseconds); }
};

QString AddressFor(qint64 game) {
    return ConversationAddress(Service, SoundConversation::ServerTopic, game);
}

// Opens the link once the server listens.
bool OpenWhenListening(RSoundLink& link, qint64 game) {
    return QTest::qWaitFor([&] { return link.Open(AddressFor(game)); }, 5000);
}

} // namespace

class SoundProcessesTest : public QObject {
    Q_OBJECT

    QTemporaryDir Runtime;

private slots:
    // The conversations live in a runtime folder of the test's own.
    void initTestCase() {
        QVERIFY(Runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", Runtime.path().toUtf8());
    }

    void TheGamesClosingEndsTheServer() {
        Server server(QCoreApplication::applicationPid());
        RSoundLink link;
        QVERIFY(OpenWhenListening(link, QCoreApplication::applicationPid()));
        for (int state : {-1, 1, 0, 0, 7, -1})
            QVERIFY(link.Poke(SoundConversation::Item, state));
        QVERIFY(!server.EndsWithin(300));
        link.Close();
        QVERIFY(server.EndsWithin(5000));
        QCOMPARE(server.Process.exitCode(), 0);
    }

    void WithoutAServerEverySendFails() {
        RSoundLink link;
        QVERIFY(!link.Open(AddressFor(QCoreApplication::applicationPid())));
        QVERIFY(!link.Poke(SoundConversation::Item, -1));
    }

    // A game that dies without closing takes its server with it.
    void AKilledGameEndsTheServer() {
        QProcess game;
        game.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(game.waitForStarted());
        Server server(game.processId());
        RSoundLink link;
        QVERIFY(OpenWhenListening(link, game.processId()));
        QVERIFY(link.Poke(SoundConversation::Item, 1));
        QVERIFY(!server.EndsWithin(300));
        game.kill();
        game.waitForFinished();
        QVERIFY(server.EndsWithin(5000));
    }

    // Garbage, half a message and a flood neither end the server nor stop it hearing the
    // game; a client that only sent garbage leaves without ending it.
    void GarbageAndFloodLeaveTheServerWorking() {
        const qint64 game = QCoreApplication::applicationPid();
        Server server(game);
        RSoundLink link;
        QVERIFY(OpenWhenListening(link, game));
        QLocalSocket intruder;
        intruder.connectToServer(AddressFor(game));
        QVERIFY(intruder.waitForConnected(2000));
        intruder.write(QByteArray("\x00\xff garbage", 10) + QByteArray(4 << 20, 'x'));
        intruder.write(QByteArray("DdeServerItem1") + '\0' + "1");
        QVERIFY(intruder.waitForBytesWritten(10000));
        intruder.disconnectFromServer();
        QVERIFY(!server.EndsWithin(500));

        QVERIFY(link.Poke(SoundConversation::Item, -1));
        link.Close();
        QVERIFY(server.EndsWithin(5000));
    }

    void EachGameHasItsOwnServer() {
        QVERIFY(AddressFor(101) != AddressFor(102));
        QVERIFY(AddressFor(101).startsWith(Runtime.path() + u'/'));
    }

    void TheServerNeedsAGame() {
        QProcess alone;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QUORVEX_GAME_PID"));
        alone.setProcessEnvironment(environment);
        alone.start(QStringLiteral(QUORVEX_GAME), {QStringLiteral(" /sound ")});
        QVERIFY(alone.waitForFinished(5000));
        QCOMPARE(alone.exitCode(), 2);
    }
};

QTEST_GUILESS_MAIN(SoundProcessesTest)
#include "SoundProcessesTest.moc"
