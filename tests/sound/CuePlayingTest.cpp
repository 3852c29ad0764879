// Turning cue waves into the player's frames, and the stream the audio sink pulls.
#include "CueSource.h"
#include "CueWave.h"

#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <thread>

namespace {

QByteArray Le16(int value) {
    QByteArray bytes(2, Qt::Uninitialized);
    qToLittleEndian<quint16>(static_cast<quint16>(value), bytes.data());
    return bytes;
}

QByteArray Le32(qint64 value) {
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian<quint32>(static_cast<quint32>(value), bytes.data());
    return bytes;
}

// A wave file of the given format around the sample bytes.
QByteArray Wave(const QByteArray& samples, int channels, int bits, int rate = 44100,
                int encoding = 1) {
    const QByteArray format = Le16(encoding) + Le16(channels) + Le32(rate) +
                              Le32(rate * channels * bits / 8) + Le16(channels * bits / 8) +
                              Le16(bits);
    const QByteArray chunks =
        "fmt " + Le32(format.size()) + format + "data" + Le32(samples.size()) + samples;
    return "RIFF" + Le32(4 + chunks.size()) + "WAVE" + chunks;
}

QList<qint16> Samples(const QByteArray& frames) {
    QList<qint16> samples;
    for (qsizetype i = 0; i + 1 < frames.size(); i += 2)
        samples.append(qFromLittleEndian<qint16>(frames.constData() + i));
    return samples;
}

// A sound of one level on both sides.
QByteArray Level(qint16 level, int frames) {
    QByteArray sound;
    for (int i = 0; i < 2 * frames; ++i)
        sound += Le16(level);
    return sound;
}

QByteArray Pull(RCueSource& source, qint64 bytes) {
    QByteArray out(bytes, Qt::Uninitialized);
    out.resize(source.read(out.data(), bytes));
    return out;
}

} // namespace

class CuePlayingTest : public QObject {
    Q_OBJECT

private slots:
    void DecodesPlayableWaves_data() {
        QTest::addColumn<QByteArray>("wave");
        QTest::addColumn<QList<qint16>>("samples"); // left, right, left, right...
        QTest::newRow("8-bit mono: centred, doubled to both sides")
            << Wave(QByteArray("\x80\xff\x00", 3), 1, 8)
            << QList<qint16>{0, 0, 127 * 256, 127 * 256, -128 * 256, -128 * 256};
        QTest::newRow("8-bit stereo")
            << Wave(QByteArray("\x90\x70", 2), 2, 8) << QList<qint16>{16 * 256, -16 * 256};
        QTest::newRow("16-bit stereo")
            << Wave(Le16(1000) + Le16(-1000), 2, 16) << QList<qint16>{1000, -1000};
        QTest::newRow("a chunk before the format, odd-sized and padded")
            << Wave(QByteArray("\x80", 1), 1, 8).insert(12, "LIST" + Le32(3) + "abc" + '\0')
            << QList<qint16>{0, 0};
    }
    void DecodesPlayableWaves() {
        QFETCH(QByteArray, wave);
        QFETCH(QList<qint16>, samples);
        QCOMPARE(Samples(DecodeWave(wave)), samples);
    }

    void RefusesWhatItCannotPlay_data() {
        QTest::addColumn<QByteArray>("wave");
        const QByteArray good = Wave(QByteArray(8, '\x80'), 1, 8);
        QTest::newRow("not a wave") << QByteArray("RIFX....WAVEfmt ");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("another rate") << Wave(QByteArray(8, '\x80'), 1, 8, 22050);
        QTest::newRow("not PCM") << Wave(QByteArray(8, '\x80'), 1, 8, 44100, 3);
        QTest::newRow("24 bits") << Wave(QByteArray(6, '\x00'), 1, 24);
        QTest::newRow("six channels") << Wave(QByteArray(12, '\x80'), 6, 8);
        QTest::newRow("data before any format")
            << QByteArray("RIFF") + Le32(20) + "WAVE" + "data" + Le32(4) + "\x80\x80\x80\x80";
        QTest::newRow("data longer than the file") << good.left(good.size() - 1);
        QTest::newRow("a chunk size past the end") << good.left(20) + Le32(0x7fffffff);
    }
    void RefusesWhatItCannotPlay() {
        QFETCH(QByteArray, wave);
        QVERIFY(DecodeWave(wave).isEmpty());
    }

    // Between sounds the stream gives nothing, so that no silence queues up before the
    // next cue; a sound wakes the sink, plays once and is padded out to the read.
    void PlaysOnceBetweenNothing() {
        RCueSource source;
        QSignalSpy woken(&source, &QIODevice::readyRead);
        QCOMPARE(Pull(source, 8), QByteArray());
        QCOMPARE(source.bytesAvailable(), 0);
        source.Start(QByteArray("abcdABCD"), false);
        QCOMPARE(woken.size(), 1);
        QVERIFY(source.bytesAvailable() > 0);
        // Whole frames only: the odd bytes wait for the next read.
        QCOMPARE(Pull(source, 6), QByteArray("abcd"));
        QCOMPARE(Pull(source, 12), QByteArray("ABCD") + QByteArray(8, '\0'));
        QVERIFY(source.WaitForEnd(0));
        QCOMPARE(Pull(source, 8), QByteArray());
    }

    void LoopsWithoutAGap() {
        RCueSource source;
        source.Start(QByteArray("abcdABCD"), true);
        QCOMPARE(Pull(source, 20), QByteArray("abcdABCDabcdABCDabcd"));
        QVERIFY(!source.WaitForEnd(10));
    }

    // A new sound starts at once, and the one it cuts fades out under it within 5 to 10 ms:
    // neither a click nor an overlap that is heard.
    void ACutSoundFadesOutUnderTheNextOne_data() {
        QTest::addColumn<QByteArray>("next");
        QTest::addColumn<int>("nextLevel");
        QTest::newRow("cut by another cue") << Level(-10000, 44100) << -10000;
        QTest::newRow("ended in silence") << QByteArray() << 0;
    }
    void ACutSoundFadesOutUnderTheNextOne() {
        QFETCH(QByteArray, next);
        QFETCH(int, nextLevel);
        constexpr int Cut = 20000;
        RCueSource source;
        source.Start(Level(Cut, 100), true);
        Pull(source, 4 * 130);
        source.Start(next, false);
        const QList<qint16> heard = Samples(Pull(source, 4 * 441)); // 10 ms
        int leftOfCut = Cut;
        for (qsizetype frame = 0; frame < heard.size() / 2; ++frame) {
            QCOMPARE(heard[2 * frame], heard[2 * frame + 1]);
            const int rest = heard[2 * frame] - nextLevel;
            QVERIFY2(rest <= leftOfCut && rest >= 0, qPrintable(QString::number(frame)));
            leftOfCut = rest;
            if (frame == 0)
                QVERIFY2(rest > Cut * 0.95, "the cut sound stopped with a click");
            if (frame == 5 * 441 / 10)
                QVERIFY2(rest > 0, "faded in less than 5 ms");
        }
        QCOMPARE(leftOfCut, 0);
    }

    // A sound that has played to its end leaves nothing to fade.
    void AnEndedSoundIsNotHeardAgain() {
        RCueSource source;
        source.Start(Level(20000, 10), false);
        Pull(source, 4 * 20);
        source.Start(QByteArray("XXXXYYYY"), false);
        QCOMPARE(Pull(source, 12), QByteArray("XXXXYYYY") + QByteArray(4, '\0'));
    }

    void WaitForEndFollowsTheReader() {
        RCueSource source;
        source.Start(QByteArray(4 * 100, 'x'), false);
        QVERIFY(!source.WaitForEnd(1));
        std::thread reader([&source] {
            for (int i = 0; i < 10; ++i)
                Pull(source, 40);
        });
        QVERIFY(source.WaitForEnd(5000));
        reader.join();
    }
};

QTEST_APPLESS_MAIN(CuePlayingTest)
#include "CuePlayingTest.moc"
