// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Turning cue waves into the player's frames, and the stream the audio sink pulls.
#include "CueResources.h"
#include "CueSource.h"
#include "CueWave.h"
#include "SoundCues.h"

#include <QFile>
#include <QResource>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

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

// The player's frames of bytes that are 16-bit stereo already: the same bytes.
QByteArray PlayerWave(const QByteArray& frames) {
    return Wave(frames, 2, 16);
}

QList<qint16> Samples(const QByteArray& frames) {
    QList<qint16> samples;
    for (qsizetype i = 0; i + 1 < frames.size(); i += 2)
        samples.append(qFromLittleEndian<qint16>(frames.constData() + i));
    return samples;
}

QList<qint16> Samples(const RCueWave& sound) {
    QByteArray frames(sound.FrameCount() * PlayerFrameBytes, Qt::Uninitialized);
    sound.ToPlayerFrames(0, sound.FrameCount(), frames.data());
    return Samples(frames);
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

// The little-endian number of width bytes at at.
qint64 Number(const QByteArray& bytes, qsizetype at, int width) {
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes.at(at + i));
    return value;
}

// The samples of an embedded cue, left and right, read from its file by its own header.
QList<qint16> FileSamples(int cue) {
    QFile file(CueResourcePath(cue));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const qsizetype format = bytes.indexOf("fmt ");
    const qsizetype data = bytes.indexOf("data", format);
    if (format < 0 || data < 0)
        return {};
    const qint64 channels = Number(bytes, format + 10, 2);
    const int sampleBytes = int(Number(bytes, format + 22, 2) / 8);
    const qsizetype end = data + 8 + Number(bytes, data + 4, 4);
    QList<qint16> samples;
    for (qsizetype at = data + 8; at < end; at += sampleBytes) {
        const qint16 sample = sampleBytes == 1 ? qint16((quint8(bytes.at(at)) - 128) * 256)
                                               : qint16(Number(bytes, at, 2));
        samples.append(sample);
        if (channels == 1)
            samples.append(sample);
    }
    return samples;
}

// Plays the source's sound to its end, in reads of every size from a frame and a half up,
// and tells whether it gave exactly the samples, then silence to the end of the last read,
// then nothing.
bool PlaysExactly(RCueSource& source, const QList<qint16>& expected) {
    QByteArray heard;
    for (int piece = 1; !source.WaitForEnd(0); piece = piece % 1000 + 1)
        heard += Pull(source, PlayerFrameBytes * piece + 2);
    const QList<qint16> samples = Samples(heard);
    return samples.size() >= expected.size() && samples.first(expected.size()) == expected &&
           std::all_of(samples.begin() + expected.size(), samples.end(),
                       [](qint16 sample) { return sample == 0; }) &&
           Pull(source, 400).isEmpty();
}

// How many pages of [begin, begin + size) this process has in memory, by its page map;
// -1 if it cannot be read.
int ResidentPages(const uchar* begin, qint64 size) {
    const int map = open("/proc/self/pagemap", O_RDONLY);
    if (map < 0)
        return -1;
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr first = quintptr(begin) / page;
    const quintptr last = (quintptr(begin) + quintptr(size) - 1) / page;
    std::vector<quint64> entries(last - first + 1);
    const qint64 bytes = entries.size() * sizeof(quint64);
    const bool read = pread(map, entries.data(), bytes, off_t(first * sizeof(quint64))) == bytes;
    close(map);
    if (!read)
        return -1;
    return int(std::count_if(entries.begin(), entries.end(),
                             [](quint64 entry) { return entry >> 63 & 1; }));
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
        QCOMPARE(Samples(RCueWave::Read(wave)), samples);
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
        QCOMPARE(RCueWave::Read(wave).FrameCount(), 0);
    }

    // Between sounds the stream gives nothing, so that no silence queues up before the
    // next cue; a sound wakes the sink, plays once and is padded out to the read.
    void PlaysOnceBetweenNothing() {
        RCueSource source;
        QSignalSpy woken(&source, &QIODevice::readyRead);
        QCOMPARE(Pull(source, 8), QByteArray());
        QCOMPARE(source.bytesAvailable(), 0);
        const QByteArray wave = PlayerWave("abcdABCD");
        source.Start(RCueWave::Read(wave), false);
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
        const QByteArray wave = PlayerWave("abcdABCD");
        source.Start(RCueWave::Read(wave), true);
        QCOMPARE(Pull(source, 20), QByteArray("abcdABCDabcdABCDabcd"));
        QVERIFY(!source.WaitForEnd(10));
    }

    // A new sound starts at once, and the one it cuts fades out under it within 5 to 10 ms:
    // neither a click nor an overlap that is heard.
    void ACutSoundFadesOutUnderTheNextOne_data() {
        QTest::addColumn<QByteArray>("next");
        QTest::addColumn<int>("nextLevel");
        QTest::newRow("cut by another cue") << PlayerWave(Level(-10000, 44100)) << -10000;
        QTest::newRow("ended in silence") << QByteArray() << 0;
    }
    void ACutSoundFadesOutUnderTheNextOne() {
        QFETCH(QByteArray, next);
        QFETCH(int, nextLevel);
        constexpr int Cut = 20000;
        RCueSource source;
        const QByteArray cut = PlayerWave(Level(Cut, 100));
        source.Start(RCueWave::Read(cut), true);
        Pull(source, 4 * 130);
        source.Start(RCueWave::Read(next), false);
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
        const QByteArray ended = PlayerWave(Level(20000, 10));
        source.Start(RCueWave::Read(ended), false);
        Pull(source, 4 * 20);
        const QByteArray next = PlayerWave("XXXXYYYY");
        source.Start(RCueWave::Read(next), false);
        QCOMPARE(Pull(source, 12), QByteArray("XXXXYYYY") + QByteArray(4, '\0'));
    }

    // Nothing of a sound is copied or decoded when it starts: the stream reads the wave's own
    // bytes as the sink asks for them, so a cue that plays holds no memory of its own.
    void TheSoundIsReadWhereItLies() {
        QByteArray wave = Wave(QByteArray(4, '\x80'), 1, 8);
        RCueSource source;
        source.Start(RCueWave::Read(wave), false);
        QCOMPARE(Samples(Pull(source, 4)), (QList<qint16>{0, 0}));
        wave[wave.size() - 1] = '\x90';
        QCOMPARE(Samples(Pull(source, 12)), (QList<qint16>{0, 0, 0, 0, 16 * 256, 16 * 256}));
    }

    // Every cue plays from the program's own copy, the 84-second music too, sample for
    // sample to its end, however the sink divides its reads; then the stream gives nothing.
    // It plays the same again, from pages let go as it played and read back.
    void EveryCuePlaysWholeFromTheProgram_data() {
        QTest::addColumn<int>("cue");
        for (int cue = Cues::TorpedoLaunch; cue <= Cues::RatingMusic; ++cue)
            QTest::addRow("%d", cue) << cue;
    }
    void EveryCuePlaysWholeFromTheProgram() {
        QFETCH(int, cue);
        const QList<qint16> expected = FileSamples(cue);
        QVERIFY(!expected.isEmpty());
        RCueSource source;
        for (int time = 1; time <= 2; ++time) {
            source.Start(CueWave(cue), false);
            QVERIFY(PlaysExactly(source, expected));
        }
    }

    // A sound that lies elsewhere than in the program is never let go as it plays.
    void ACopiedSoundPlaysTheSameAgain() {
        QByteArray samples(300000, Qt::Uninitialized);
        for (qsizetype i = 0; i < samples.size(); ++i)
            samples[i] = char(i * 7 % 251);
        const QByteArray wave = Wave(samples, 2, 8);
        const QList<qint16> expected = Samples(RCueWave::Read(wave));
        RCueSource source;
        for (int time = 1; time <= 2; ++time) {
            source.Start(RCueWave::Read(wave), false);
            QVERIFY(PlaysExactly(source, expected));
        }
    }

    // A cue that has played holds none of the program's memory: of the music, played to its
    // end, and of a cue cut short by the next, only the pages each shares with its header
    // and with what follows it may stay.
    void APlayedCueLeavesItsPages() {
        const QResource music(CueResourcePath(Cues::RatingMusic));
        const QResource cut(CueResourcePath(Cues::ShipHumLoop));
        RCueSource source;
        source.Start(CueWave(Cues::ShipHumLoop), false);
        Pull(source, PlayerRate / 4 * PlayerFrameBytes);
        source.Start(CueWave(Cues::RatingMusic), false);
        while (!source.WaitForEnd(0))
            Pull(source, PlayerRate / 10 * PlayerFrameBytes);
        for (const QResource* played : {&cut, &music}) {
            const int pages = ResidentPages(played->data(), played->size());
            QVERIFY2(pages >= 0, "cannot read the page map");
            QVERIFY2(pages <= 2, qPrintable(QString::number(pages)));
        }
    }

    void WaitForEndFollowsTheReader() {
        RCueSource source;
        const QByteArray wave = PlayerWave(QByteArray(4 * 100, 'x'));
        source.Start(RCueWave::Read(wave), false);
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
