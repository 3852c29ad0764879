// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cues and the ambient loop as they arrive at a real (null) audio output.
#include "BusyMachine.h"
#include "ChildClient.h"
#include "CuePlayer.h"
#include "CueResources.h"
#include "NullSink.h"
#include "SoundConversation.h"
#include "SoundLink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Quieter than any cue, louder than the silence of a null sink.
constexpr double Audible = -50;
constexpr int Window = 50; // milliseconds

// Starts the sound server for the game with process id game, as the game starts it.
void StartServer(QProcess& server, qint64 game, const QString& folder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORVEX_GAME_PID"), QString::number(game));
    environment.insert(QStringLiteral("QUORVEX_SOUND_FOLDER"), folder);
    server.setProcessEnvironment(environment);
    server.start(QStringLiteral(QUORVEX_GAME), {QStringLiteral("/SOUND")});
}

QString AddressIn(const QTemporaryDir& folder) {
    return ConversationAddress(folder.path(), QStringLiteral("quorvex"),
                               SoundConversation::ServerTopic);
}

// The stretches of digital silence, at least 2 ms long, between the first and the last
// sounding sample: what a stream that ran dry leaves at the sink.
int SilentGaps(const QList<qint16>& samples) {
    constexpr qsizetype Shortest = RecordRate / 500;
    const auto sounding = [](qint16 sample) { return sample != 0; };
    const auto first = std::find_if(samples.begin(), samples.end(), sounding);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), sounding).base();
    int gaps = 0;
    qsizetype run = 0;
    for (auto sample = first; sample < last; ++sample) {
        run = *sample == 0 ? run + 1 : 0;
        gaps += run == Shortest;
    }
    return gaps;
}

// A sound server started for this process as its game, and the conversation with it.
struct RLinkedServer {
    QTemporaryDir Folder;
    QProcess Server;
    RSoundLink Link;

    bool Open() {
        StartServer(Server, QCoreApplication::applicationPid(), Folder.path());
        return QTest::qWaitFor([this] { return Link.Open(AddressIn(Folder)); }, 5000);
    }
    bool Poke(int state) { return Link.Poke(SoundConversation::Item, state); }
    // Ends the conversation; the server then ends by itself.
    bool Close() {
        Link.Close();
        return Server.waitForFinished(5000);
    }
};

// How long a sound is audible, from its first loud millisecond to its last.
double AudibleSeconds(const QList<qint16>& samples) {
    constexpr int Fine = 1;
    const auto [first, last] = LoudSpan(LevelsPerWindow(samples, Fine), Audible);
    return first < 0 ? 0 : (last - first + 1) * Fine / 1000.0;
}

// The cue as it should arrive: its own samples, one channel.
QList<qint16> SamplesOf(int cue) {
    const RCueWave sound = CueWave(cue);
    QList<qint16> samples;
    for (qsizetype frame = 0; frame < sound.FrameCount(); ++frame)
        samples.append(sound.Frame(frame).Left);
    return samples;
}

bool Quiet(const QList<double>& levels) {
    return std::all_of(levels.begin(), levels.end(), [](double level) { return level < Audible; });
}

} // namespace

class RealAudioTest : public QObject {
    Q_OBJECT

    std::unique_ptr<RNullSink> Sink;

private slots:
    void initTestCase() {
        const RSoundServer server = SoundServerOfThisRun();
        qInfo("sound server: %s", SoundServerName(server));
        Sink = std::make_unique<RNullSink>(server);
        QVERIFY2(Sink->Running(), "cannot start a sound server with a null sink");
    }
    void cleanupTestCase() { Sink.reset(); }

    // A cue of the game arrives whole: loud, for about as long as it lasts.
    void AGameCueArrives() {
        RCuePlayer player;
        Sink->StartRecording();
        QTest::qWait(200);
        player.Play(Cues::PhaserShot); // 0.98 s
        QTest::qWait(1600);
        const QList<double> levels = LevelsPerWindow(Sink->StopRecording(), Window);
        const auto [first, last] = LoudSpan(levels, Audible);
        QVERIFY2(first >= 0, "nothing arrived");
        const double seconds = (last - first + 1) * Window / 1000.0;
        qInfo("the phaser shot sounded for %.2f s", seconds);
        QVERIFY2(seconds > 0.8 && seconds < 1.15, qPrintable(QString::number(seconds)));
        QVERIFY(*std::max_element(levels.begin(), levels.end()) > -20);
    }

    // However long the quiet before it, a cue is heard from its first sample to its last:
    // a stream left to run empty between cues must not count the quiet as played.
    void ACueAfterQuietArrivesWhole_data() {
        QTest::addColumn<int>("quietMilliseconds");
        for (const int seconds : {1, 4, 9})
            QTest::addRow("after %d s of quiet", seconds) << seconds * 1000;
    }
    void ACueAfterQuietArrivesWhole() {
        QFETCH(int, quietMilliseconds);
        // A purge waits for its cue only once the stream is open, which at a server's first
        // stream takes a while.
        RCuePlayer player;
        player.Prepare();
        QTest::qWait(1500);
        // Returns once the stream has taken the last of the cue, which it then plays within
        // the length of its buffer.
        player.Purge(Cues::Acknowledge);
        QTest::qWait(150 + quietMilliseconds);
        Sink->StartRecording();
        player.Play(Cues::CrewCall); // 1.74 s
        QTest::qWait(2300);
        const double heard = AudibleSeconds(Sink->StopRecording());
        const double made = AudibleSeconds(SamplesOf(Cues::CrewCall));
        qInfo("the crew call sounded for %.3f s of its %.3f s", heard, made);
        QVERIFY2(std::abs(heard - made) <= 0.003, qPrintable(QString::number(heard)));
    }

    // On a machine busy on every core but one, neither process's stream runs dry in the
    // middle of a sound: a loop, or an effect that starts the stream again after quiet.
    void NoGapOpensUnderLoad_data() {
        QTest::addColumn<bool>("inTheServer");
        QTest::addColumn<int>("cue");
        QTest::addColumn<int>("soundingMilliseconds");
        QTest::newRow("the game's loop") << false << Cues::ShipHumLoop << 5000;
        QTest::newRow("the game's effect") << false << Cues::Explosion << 2000;
        QTest::newRow("the server's loop") << true << Cues::ShipHumLoop << 5000;
    }
    void NoGapOpensUnderLoad() {
#ifdef QUORVEX_SANITIZED
        // The sanitizers slow every instruction of the audio threads several times over: on
        // a loaded machine of two cores that alone ran the stream dry now and then. Gaps
        // under load are measured in the normal build, as players run it.
        QSKIP("timing under load is measured in the build without sanitizers");
#endif
        QFETCH(bool, inTheServer);
        QFETCH(int, cue);
        QFETCH(int, soundingMilliseconds);
        // As in a mission: both processes' streams are open, whichever sounds, and the
        // game's has played a cue before.
        RCuePlayer player;
        player.Play(Cues::Acknowledge);
        RLinkedServer server;
        QVERIFY(server.Open());
        QVERIFY(server.Poke(-1));
        QTest::qWait(1000);
        const RBusyMachine busy;
        Sink->StartRecording();
        if (inTheServer)
            QVERIFY(server.Poke(0));
        else if (cue == Cues::ShipHumLoop)
            player.Loop(cue);
        else
            player.Play(cue);
        QTest::qWait(6000);
        const QList<qint16> samples = Sink->StopRecording();
        QVERIFY(server.Close());
        const QList<double> levels = LevelsPerWindow(samples, Window);
        const auto [first, last] = LoudSpan(levels, Audible);
        QVERIFY2(first >= 0 && (last - first) * Window > soundingMilliseconds,
                 "the sound did not sound throughout");
        const int gaps = SilentGaps(samples);
        qInfo("%d gaps in %.1f s", gaps, double(samples.size()) / RecordRate);
        QCOMPARE(gaps, 0);
    }

    // Muting fades the cue that plays out, without a click, and forgets it: a cue played
    // while muted is never heard, unmuting brings neither back, and the next cue sounds.
    void MutingFadesTheCueAndForgetsIt() {
        RCuePlayer player;
        player.Prepare();
        QTest::qWait(300);
        Sink->StartRecording();
        QTest::qWait(200);
        player.Play(Cues::Explosion); // 2 s of loud noise
        QTest::qWait(400);
        player.SetMuted(true);
        QTest::qWait(300);
        player.Play(Cues::PhaserShot);
        QTest::qWait(300);
        player.SetMuted(false);
        QTest::qWait(700);
        player.Play(Cues::Acknowledge);
        QTest::qWait(600);
        const QList<qint16> samples = Sink->StopRecording();
        const QList<double> levels = LevelsPerWindow(samples, Window);
        const auto [first, last] = LoudSpan(levels, Audible);
        QVERIFY2(first >= 0, "nothing arrived");
        // The explosion ends within a stream's length of the muting, about 600 ms in.
        int end = first;
        while (end < levels.size() && levels[end] >= Audible)
            ++end;
        QVERIFY2(end * Window < 900, qPrintable(QString::number(end * Window)));

        // Faded: millisecond by millisecond the explosion dies away over several steps; a
        // cut at full level falls from the noise's level to nothing from one to the next.
        constexpr qsizetype PerMillisecond = RecordRate / 1000;
        qsizetype lastSounding = qsizetype(end) * Window * PerMillisecond;
        while (lastSounding > 0 && std::abs(samples[lastSounding]) < 104) // -50 dBFS
            --lastSounding;
        QList<int> peaks; // of each millisecond, from 30 ms before the last sound
        for (qsizetype from = lastSounding - 30 * PerMillisecond; from <= lastSounding;
             from += PerMillisecond) {
            int peak = 0;
            for (qsizetype i = from; i < from + PerMillisecond; ++i)
                peak = std::max(peak, std::abs(int(samples[i])));
            peaks.append(peak);
        }
        QList<int> before = peaks.mid(0, 20);
        std::sort(before.begin(), before.end());
        const int level = before[10];
        int steepest = 0;
        for (qsizetype i = 1; i < peaks.size(); ++i)
            steepest = std::max(steepest, peaks[i - 1] - peaks[i]);
        qInfo("the explosion at %d fell by at most %d in a millisecond", level, steepest);
        QVERIFY2(steepest < level / 2, "the cue stopped with a click");

        // Quiet from the fade until the cue after the unmuting, about 1500 ms in.
        QVERIFY2(Quiet(levels.mid(end, 1450 / Window - end)), "a muted cue sounded, or came back");
        QVERIFY2(last * Window > 1500, "the cue after unmuting did not sound");
    }

    // The server's loop plays on past its length, an effect cue of the game does not stop
    // it, and -1 does.
    void TheServersLoopFollowsTheGame() {
        RLinkedServer server;
        QVERIFY(server.Open());
        QVERIFY(server.Poke(-1));
        RCuePlayer player;
        Sink->StartRecording();
        QVERIFY(server.Poke(1)); // the ship's hum, 3.18 s a round
        QTest::qWait(1500);
        player.Play(Cues::Acknowledge);
        QTest::qWait(3000);
        QVERIFY(server.Poke(-1));
        QTest::qWait(1500);
        const QList<double> levels = LevelsPerWindow(Sink->StopRecording(), Window);
        QVERIFY(server.Close());

        const auto [first, last] = LoudSpan(levels, Audible);
        QVERIFY2(first >= 0, "the loop never arrived");
        // Loud without a break from its start to the silence, well past one round.
        for (int i = first; i <= last; ++i)
            QVERIFY2(levels[i] > Audible, qPrintable(QStringLiteral("window %1").arg(i)));
        const double seconds = (last - first + 1) * Window / 1000.0;
        qInfo("the loop sounded for %.2f s without a break", seconds);
        QVERIFY2(seconds > 4.3, qPrintable(QString::number(seconds)));
        // Silent at the end: the -1 stopped the loop (after its short closing sound).
        for (int i = last + 1; i < levels.size(); ++i)
            QVERIFY(levels[i] <= Audible);
        QVERIFY(levels.size() - last > 10);
    }

    // Muting ends the server's loop without its closing sound, and nothing a muted game
    // sends after it is heard.
    void AMutedGamesServerIsSilent() {
        RLinkedServer server;
        QVERIFY(server.Open());
        QVERIFY(server.Poke(-1));
        QVERIFY(server.Poke(1));
        QTest::qWait(500);
        Sink->StartRecording();
        QTest::qWait(300);
        QVERIFY(server.Poke(SoundStates::Muted));
        QTest::qWait(150);
        const QList<double> beforeAndAtTheMuting = LevelsPerWindow(Sink->StopRecording(), Window);
        Sink->StartRecording();
        QVERIFY(server.Poke(SoundStates::Muted));
        QTest::qWait(1000);
        const QList<double> after = LevelsPerWindow(Sink->StopRecording(), Window);
        QVERIFY(server.Close());
        QVERIFY2(!Quiet(beforeAndAtTheMuting), "the loop never sounded");
        QVERIFY(after.size() > 15);
        QVERIFY2(Quiet(after), "the server sounded after the muting");
    }

    // However many states the game sent just before it died, its server goes at once.
    void TheServerGoesAtOnceWithItsGame() {
        QTemporaryDir folder;
        QByteArray burst;
        for (int i = 0; i < 12; ++i)
            burst +=
                PokeMessage(SoundConversation::Item, -1) + PokeMessage(SoundConversation::Item, 1);
        RChildClient game(AddressIn(folder), {PokeMessage(SoundConversation::Item, 1), burst},
                          RChildClient::RThen::Stays);
        QProcess server;
        StartServer(server, game.Pid(), folder.path());
        QVERIFY(game.Sent(5000));
        // The loop sounds, so the server's audio stream is open.
        Sink->StartRecording();
        QTest::qWait(1000);
        QVERIFY(LoudSpan(LevelsPerWindow(Sink->StopRecording(), Window), Audible).first >= 0);
        game.SendNext();
        QVERIFY(game.Sent(5000));
        QElapsedTimer sinceDeath;
        game.Kill();
        sinceDeath.start();
        QVERIFY(server.waitForFinished(10000));
        qInfo("the server ended %lld ms after its game", sinceDeath.elapsed());
        QVERIFY2(sinceDeath.elapsed() < 1500, qPrintable(QString::number(sinceDeath.elapsed())));
    }
};

QTEST_GUILESS_MAIN(RealAudioTest)
#include "RealAudioTest.moc"
