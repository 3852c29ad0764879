// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's link and the sound server as two real processes: this test plays the game.
#include "DesktopSound.h"
#include "SoundConversation.h"
#include "SoundLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <pwd.h>
#include <unistd.h>

namespace {

// The program's file name is the conversation's service.
const QString Service = QStringLiteral("quorvex");

// A sound server started for the game with process id game, talking in folder, as the
// game starts it.
struct Server {
    QProcess Process;
    Server(qint64 game, const QString& folder) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUORVEX_GAME_PID"), QString::number(game));
        environment.insert(QStringLiteral("QUORVEX_SOUND_FOLDER"), folder);
        Process.setProcessEnvironment(environment);
        Process.start(QStringLiteral(QUORVEX_GAME), {QStringLiteral("/SOUND")});
    }
    ~Server() {
        Process.kill();
        Process.waitForFinished();
    }
    bool EndsWithin(int milliseconds) { return Process.waitForFinished(milliseconds); }
};

// Opens the link once the server listens.
bool OpenWhenListening(RSoundLink& link, const QString& address) {
    return QTest::qWaitFor([&] { return link.Open(address); }, 5000);
}

// Sets an environment variable, or removes it, for as long as it lives.
class REnvironmentSet {
public:
    REnvironmentSet(const char* name, const std::optional<QByteArray>& value)
        : Name(name),
          Saved(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        Set(value);
    }
    ~REnvironmentSet() { Set(Saved); }

private:
    const char* Name;
    const std::optional<QByteArray> Saved;
    void Set(const std::optional<QByteArray>& value) {
        if (value)
            qputenv(Name, *value);
        else
            qunsetenv(Name);
    }
};

} // namespace

class SoundProcessesTest : public QObject {
    Q_OBJECT

    // The conversations live in a folder of the test's own.
    QTemporaryDir Folder;
    QString Address() const {
        return ConversationAddress(Folder.path(), Service, SoundConversation::ServerTopic);
    }

private slots:
    void initTestCase() { QVERIFY(Folder.isValid()); }

    void TheGamesClosingEndsTheServer() {
        Server server(QCoreApplication::applicationPid(), Folder.path());
        RSoundLink link;
        QVERIFY(OpenWhenListening(link, Address()));
        for (int state : {-1, 1, 0, 0, 7, -1})
            QVERIFY(link.Poke(SoundConversation::Item, state));
        QVERIFY(!server.EndsWithin(300));
        link.Close();
        QVERIFY(server.EndsWithin(5000));
        QCOMPARE(server.Process.exitCode(), 0);
    }

    void WithoutAServerEverySendFails() {
        RSoundLink link;
        QVERIFY(!link.Open(Address()));
        QVERIFY(!link.Poke(SoundConversation::Item, -1));
    }

    // A game that dies before it ever talked to its server takes the server with it.
    void AKilledGameEndsTheServer() {
        QProcess game;
        game.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(game.waitForStarted());
        Server server(game.processId(), Folder.path());
        QTRY_VERIFY(QFile::exists(Address()));
        QVERIFY(!server.EndsWithin(300));
        game.kill();
        game.waitForFinished();
        QVERIFY(server.EndsWithin(5000));
    }

    // Garbage, half a message and a flood neither end the server nor stop it hearing the
    // game; a client that only sent garbage leaves without ending it.
    void GarbageAndFloodLeaveTheServerWorking() {
        const qint64 game = QCoreApplication::applicationPid();
        Server server(game, Folder.path());
        RSoundLink link;
        QVERIFY(OpenWhenListening(link, Address()));
        QLocalSocket intruder;
        intruder.connectToServer(Address());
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

    // No folder that someone else could have made first stands between the game and its
    // server, not even without a runtime folder: each game makes one of its own, open to
    // nobody else, and removes it as it ends.
    void EachGameTalksInAFolderOfItsOwn() {
        QTemporaryDir temporary;
        const REnvironmentSet noRuntime("XDG_RUNTIME_DIR", std::nullopt);
        const REnvironmentSet inTemporary("TMPDIR", temporary.path().toUtf8());
        // Where the runtime folder would otherwise be made: taken by something else.
        QFile taken(temporary.filePath(QStringLiteral("runtime-") +
                                       QString::fromLocal8Bit(getpwuid(getuid())->pw_name)));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        const auto folders = [&] {
            return QDir(temporary.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
        };
        {
            RDesktopSound sound(QStringLiteral(QUORVEX_GAME));
            RDesktopSound another(QStringLiteral(QUORVEX_GAME));
            const qint64 server = sound.StartServer();
            QVERIFY(server > 0);
            QVERIFY(sound.OpenLink(server));
            QVERIFY(sound.Poke(-1));
            QCOMPARE(folders().size(), 2);
            const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup |
                                              QFile::ExeGroup | QFile::ReadOther |
                                              QFile::WriteOther | QFile::ExeOther;
            for (const QFileInfo& folder : folders()) {
                QCOMPARE(folder.ownerId(), getuid());
                QCOMPARE(folder.permissions() & others, QFile::Permissions());
            }
            sound.CloseLink();
        }
        QVERIFY(folders().isEmpty());
    }

    // The server runs only for a game that tells it who it is and where they talk.
    void TheServerNeedsAGame_data() {
        QTest::addColumn<bool>("gameGiven");
        QTest::addColumn<bool>("folderGiven");
        QTest::newRow("no game") << false << true;
        QTest::newRow("no folder") << true << false;
    }
    void TheServerNeedsAGame() {
        QFETCH(bool, gameGiven);
        QFETCH(bool, folderGiven);
        QProcess alone;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QUORVEX_GAME_PID"));
        environment.remove(QStringLiteral("QUORVEX_SOUND_FOLDER"));
        if (gameGiven)
            environment.insert(QStringLiteral("QUORVEX_GAME_PID"),
                               QString::number(QCoreApplication::applicationPid()));
        if (folderGiven)
            environment.insert(QStringLiteral("QUORVEX_SOUND_FOLDER"), Folder.path());
        alone.setProcessEnvironment(environment);
        alone.start(QStringLiteral(QUORVEX_GAME), {QStringLiteral(" /sound ")});
        QVERIFY(alone.waitForFinished(5000));
        QCOMPARE(alone.exitCode(), 2);
    }
};

QTEST_GUILESS_MAIN(SoundProcessesTest)
#include "SoundProcessesTest.moc"
