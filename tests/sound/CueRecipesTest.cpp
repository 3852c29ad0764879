// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CueLoudness.h"
#include "CueResources.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <vector>

namespace {

constexpr int SampleRate = 44100;
// An unsigned 8-bit sample swings 128 steps either side of its centre, 128.
constexpr int Centre = 128;
constexpr int MusicCue = 132;

// A cue read back from its embedded WAV file, its samples centred on zero.
struct Wave {
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::vector<int>> tracks;

    int Frames() const { return tracks.empty() ? 0 : int(tracks.front().size()); }
};

// The little-endian number of `width` bytes at `at`; bytes past the end count as 0.
quint32 Number(const QByteArray& bytes, qsizetype at, int width) {
    const QByteArray field = bytes.mid(at, width);
    quint32 value = 0;
    for (qsizetype i = field.size() - 1; i >= 0; --i)
        value = value << 8 | quint8(field[i]);
    return value;
}

Wave ReadCue(int cue) {
    QFile file(CueResourcePath(cue));
    Wave wave;
    if (!file.open(QIODevice::ReadOnly))
        return wave;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return wave;
    QByteArray data;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = Number(bytes, at + 4, 4);
        if (id == "fmt ") {
            wave.format = int(Number(bytes, at + 8, 2));
            wave.channels = int(Number(bytes, at + 10, 2));
            wave.rate = int(Number(bytes, at + 12, 4));
            wave.bits = int(Number(bytes, at + 22, 2));
        } else if (id == "data") {
            data = bytes.mid(at + 8, size);
        }
        at += 8 + size + size % 2; // chunks start on even offsets
    }
    if (wave.channels < 1)
        return wave;
    wave.tracks.resize(wave.channels);
    for (qsizetype i = 0; i < data.size(); ++i)
        wave.tracks[i % wave.channels].push_back(quint8(data[i]) - Centre);
    return wave;
}

double Decibels(double level) {
    return 20 * std::log10(level / Centre);
}

double Mean(const std::vector<int>& samples) {
    double sum = 0;
    for (int sample : samples)
        sum += sample;
    return sum / double(samples.size());
}

// The root mean square of `count` samples of every track from `first` on.
double Rms(const Wave& wave, int first, int count) {
    double sum = 0;
    for (const auto& track : wave.tracks)
        for (int i = first; i < first + count; ++i)
            sum += double(track[i]) * track[i];
    return std::sqrt(sum / (double(count) * double(wave.channels)));
}

double Percentile(std::vector<int> values, double fraction) {
    const auto at = values.begin() + qsizetype(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// The music's two channels as one, in windows of `seconds`, each shaped by a Hann window
// so that a note leaks little into its neighbours' pitches.
std::vector<std::vector<double>> Windows(const Wave& wave, double seconds) {
    const int length = int(seconds * SampleRate);
    std::vector<std::vector<double>> windows;
    for (int first = 0; first + length <= wave.Frames(); first += length) {
        std::vector<double> window(length);
        for (int i = 0; i < length; ++i) {
            const double hann = std::pow(std::sin(std::numbers::pi * i / length), 2);
            window[i] = hann * (wave.tracks[0][first + i] + wave.tracks[1][first + i]);
        }
        windows.push_back(window);
    }
    return windows;
}

// The strength of one frequency in a window (the Goertzel filter).
double Strength(const std::vector<double>& window, double hz) {
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hz / SampleRate);
    double previous = 0;
    double beforeThat = 0;
    for (double sample : window) {
        const double current = sample + coefficient * previous - beforeThat;
        beforeThat = previous;
        previous = current;
    }
    return std::sqrt(previous * previous + beforeThat * beforeThat -
                     coefficient * previous * beforeThat);
}

// The cue's loudness in LUFS as the game plays it, full scale being 128 steps either side
// of the centre: a mono cue sounds the same from both loudspeakers.
double Loudness(const Wave& wave) {
    std::vector<std::vector<double>> tracks;
    for (const auto& track : wave.tracks)
        tracks.emplace_back(track.begin(), track.end());
    if (tracks.size() == 1)
        tracks.push_back(tracks.front());
    for (auto& track : tracks)
        for (double& sample : track)
            sample /= Centre;
    return IntegratedLoudness(tracks, SampleRate);
}

// How many decibels of the cue a second-order high-pass at `hz` takes away.
double LossThroughHighPass(const Wave& wave, double hz) {
    const double w = 2 * std::numbers::pi * hz / SampleRate;
    const double alpha = std::sin(w) / std::numbers::sqrt2;
    const double a0 = 1 + alpha;
    const double b0 = (1 + std::cos(w)) / 2 / a0, b1 = -2 * b0, b2 = b0;
    const double a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    double before = 0;
    double after = 0;
    for (const auto& track : wave.tracks) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (int sample : track) {
            const double y = b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = sample;
            y2 = y1;
            y1 = y;
            before += double(sample) * sample;
            after += y * y;
        }
    }
    return 10 * std::log10(before / after);
}

// The median power, in squared steps, of the frequencies from `lowHz` to `highHz` in
// `length` samples of the first track from `first` on, shaped by a Hann window.
double MedianPower(const Wave& wave, int first, int length, double lowHz, double highHz) {
    std::vector<double> window(length);
    for (int i = 0; i < length; ++i)
        window[i] =
            std::pow(std::sin(std::numbers::pi * i / length), 2) * wave.tracks[0][first + i];
    std::vector<double> powers;
    for (int bin = int(lowHz * length / SampleRate); bin <= int(highHz * length / SampleRate);
         ++bin) {
        const double strength = Strength(window, double(bin) * SampleRate / length);
        powers.push_back(strength * strength);
    }
    const auto middle = powers.begin() + qsizetype(powers.size() / 2);
    std::nth_element(powers.begin(), middle, powers.end());
    return *middle;
}

// The keys, 69 being the A of 440 Hz, that the music's pitch search looks at: from the
// C below middle C to the C three octaves above it.
constexpr int LowestKey = 48;
constexpr int HighestKey = 84;

double KeyHz(int key) {
    return 440 * std::pow(2.0, (key - 69) / 12.0);
}

} // namespace

class CueRecipesTest : public QObject {
    Q_OBJECT

private slots:
    void everyCueIsCleanPcmOfItsLength_data();
    void everyCueIsCleanPcmOfItsLength();
    void heardOnSmallSpeakers_data();
    void heardOnSmallSpeakers();
    void quietPartsHissOnlyHigh_data();
    void quietPartsHissOnlyHigh();
    void loopsJoinWithoutAClick_data();
    void loopsJoinWithoutAClick();
    void redAlertCallsOnceALoop();
    void musicSwellsThroughSectionsAndFadesOut();
    void musicMovesThroughMelodyAndChords();
};

void CueRecipesTest::everyCueIsCleanPcmOfItsLength_data() {
    QTest::addColumn<int>("cue");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("oneShot");
    QTest::addColumn<double>("quietest"); // LUFS
    QTest::addColumn<double>("loudest");

    // The effects all alike, at about -16 LUFS as heard; the two ambiences 8 to 10 LU under
    // them so that every effect stands out over the loop it plays on; the music a little
    // under the effects.
    QTest::newRow("122 torpedo") << 122 << 0.47 << 1 << true << -17.0 << -15.0;
    QTest::newRow("123 red alert") << 123 << 2.06 << 1 << false << -26.0 << -24.0;
    QTest::newRow("124 acknowledge") << 124 << 0.27 << 1 << true << -17.0 << -15.0;
    QTest::newRow("125 damage") << 125 << 0.82 << 1 << true << -17.0 << -15.0;
    QTest::newRow("126 explosion") << 126 << 2.44 << 1 << true << -17.0 << -15.0;
    QTest::newRow("127 ship's hum") << 127 << 3.18 << 1 << false << -26.0 << -24.0;
    QTest::newRow("128 phaser") << 128 << 0.98 << 1 << true << -17.0 << -15.0;
    QTest::newRow("129 repair") << 129 << 1.39 << 1 << true << -17.0 << -15.0;
    QTest::newRow("130 crew call") << 130 << 1.74 << 1 << true << -17.0 << -15.0;
    QTest::newRow("131 closing") << 131 << 0.46 << 2 << true << -17.0 << -15.0;
    QTest::newRow("132 music") << 132 << 83.68 << 2 << true << -19.0 << -17.0;
}

void CueRecipesTest::everyCueIsCleanPcmOfItsLength() {
    QFETCH(int, cue);
    QFETCH(double, seconds);
    QFETCH(int, channels);
    QFETCH(bool, oneShot);
    QFETCH(double, quietest);
    QFETCH(double, loudest);

    const Wave wave = ReadCue(cue);
    QCOMPARE(wave.format, 1); // PCM
    QCOMPARE(wave.rate, SampleRate);
    QCOMPARE(wave.bits, 8);
    QCOMPARE(wave.channels, channels);
    QCOMPARE(wave.Frames(), qRound(seconds * SampleRate));
    const double loudness = Loudness(wave);
    qInfo("%d: %.1f LUFS", cue, loudness);

    for (const auto& track : wave.tracks) {
        const auto [lowest, highest] = std::minmax_element(track.begin(), track.end());
        QVERIFY2(*lowest > -Centre && *highest < Centre - 1, "clipped at the end of the range");
        QVERIFY2(std::abs(Mean(track)) < 0.5, "off centre");
        if (oneShot) {
            // A one-shot rises from silence over 4 ms and falls back over 20 ms: even at
            // full scale its first 7 and last 35 samples stay under half a step, so they
            // are silence, and silence carries no dither.
            const auto silent = [](int sample) { return sample == 0; };
            QVERIFY2(std::all_of(track.begin(), track.begin() + 7, silent), "starts with hiss");
            QVERIFY2(std::all_of(track.end() - 35, track.end(), silent), "ends with hiss");
        }
    }
    QVERIFY2(loudness >= quietest && loudness <= loudest,
             qPrintable(QStringLiteral("%1 LUFS").arg(loudness, 0, 'f', 1)));
    QVERIFY(Decibels(Rms(wave, 0, wave.Frames())) > -30);

    if (channels == 2) {
        // Placed in stereo, not the same sound twice: the sides differ by more than the
        // one step of noise that eight bits leave.
        double difference = 0;
        for (int i = 0; i < wave.Frames(); ++i)
            difference += std::abs(wave.tracks[0][i] - wave.tracks[1][i]);
        QVERIFY(difference / wave.Frames() > 2);
    }
}

// Small speakers give little below 200 Hz: a cue must keep most of its energy above that,
// not only a deep boom or hum that such speakers leave out.
void CueRecipesTest::heardOnSmallSpeakers_data() {
    QTest::addColumn<int>("cue");
    QTest::addColumn<double>("mostLost"); // decibels through a 200 Hz high-pass

    QTest::newRow("122 torpedo") << 122 << 3.0;
    QTest::newRow("126 explosion") << 126 << 3.0;
    QTest::newRow("127 ship's hum") << 127 << 3.0;
}

void CueRecipesTest::heardOnSmallSpeakers() {
    QFETCH(int, cue);
    QFETCH(double, mostLost);

    const Wave wave = ReadCue(cue);
    QVERIFY(wave.Frames() > 0);
    const double lost = LossThroughHighPass(wave, 200);
    qInfo("%d: %.1f dB lost under 200 Hz", cue, lost);
    QVERIFY2(lost <= mostLost, qPrintable(QStringLiteral("%1 dB lost").arg(lost, 0, 'f', 1)));
}

// Eight bits leave a hiss that dither spreads evenly, one step of triangular noise, unless
// it is shaped: in a quiet stretch, where little sound masks it, the hiss must lie high,
// where the ear hears least, and hardly at all where it hears best.
void CueRecipesTest::quietPartsHissOnlyHigh_data() {
    QTest::addColumn<int>("cue");
    QTest::addColumn<double>("from"); // seconds

    QTest::newRow("129 repair, last ring") << 129 << 1.15;
    QTest::newRow("132 music, last chord") << 132 << 82.5;
}

void CueRecipesTest::quietPartsHissOnlyHigh() {
    QFETCH(int, cue);
    QFETCH(double, from);

    const Wave wave = ReadCue(cue);
    constexpr int Length = 8192;
    const int first = qRound(from * SampleRate);
    QVERIFY(first + Length <= wave.Frames());
    // White triangular dither of one step leaves a quarter of a squared step in all,
    // spread evenly; a windowed frequency's power is then exponential, with this median.
    double windowPower = 0;
    for (int i = 0; i < Length; ++i)
        windowPower += std::pow(std::sin(std::numbers::pi * i / Length), 4);
    const double white = std::log(2.0) * 0.25 * windowPower;
    const double low = MedianPower(wave, first, Length, 200, 4000);
    const double high = MedianPower(wave, first, Length, 16000, 20000);
    qInfo("%d: hiss %.1f dB under 4 kHz, %.1f dB over 16 kHz, against even dither", cue,
          10 * std::log10(low / white), 10 * std::log10(high / white));
    QVERIFY2(low < 0.1 * white, "hiss where the ear hears best");
    QVERIFY2(high > white, "no hiss moved up: not dithered");
}

// A loop is played end to start again: the jump from its last sample to its first must
// look like any other step around that point. A loop cut a little short must fail.
void CueRecipesTest::loopsJoinWithoutAClick_data() {
    QTest::addColumn<int>("cue");
    QTest::addColumn<int>("cut"); // samples taken off the end
    QTest::addColumn<bool>("seamless");

    QTest::newRow("123 red alert") << 123 << 0 << true;
    QTest::newRow("127 ship's hum") << 127 << 0 << true;
    QTest::newRow("123 cut short") << 123 << 50 << false;
    QTest::newRow("127 cut short") << 127 << 50 << false;
}

void CueRecipesTest::loopsJoinWithoutAClick() {
    QFETCH(int, cue);
    QFETCH(int, cut);
    QFETCH(bool, seamless);

    const Wave wave = ReadCue(cue);
    QCOMPARE(wave.channels, 1);
    const std::vector<int>& loop = wave.tracks.front();
    const int end = int(loop.size()) - cut;
    // The steps within 50 ms either side of the seam.
    const int near = SampleRate / 20;
    std::vector<int> steps;
    for (int i = 1; i < near; ++i) {
        steps.push_back(std::abs(loop[i] - loop[i - 1]));
        steps.push_back(std::abs(loop[end - i] - loop[end - i - 1]));
    }
    const int seam = std::abs(loop[0] - loop[end - 1]);
    const double typical = Percentile(steps, 0.99);
    QVERIFY2((seam <= typical) == seamless,
             qPrintable(QStringLiteral("seam %1, typical step %2").arg(seam).arg(typical)));
}

// Red alert may sound through a long fight: one call a loop, then a rest over its bed.
// The level of every 50 ms rises through its midway point once a loop; a call after call
// without rest rises twice or more.
void CueRecipesTest::redAlertCallsOnceALoop() {
    const Wave alert = ReadCue(123);
    QVERIFY(alert.Frames() > 0);
    const int window = SampleRate / 20;
    std::vector<double> level;
    for (int first = 0; first + window <= alert.Frames(); first += window)
        level.push_back(Rms(alert, first, window));
    const auto [low, high] = std::minmax_element(level.begin(), level.end());
    const double midway = (*low + *high) / 2;
    int rises = 0;
    for (std::size_t i = 0; i < level.size(); ++i)
        rises += level[i] >= midway && level[(i + level.size() - 1) % level.size()] < midway;
    QCOMPARE(rises, 1);
}

void CueRecipesTest::musicSwellsThroughSectionsAndFadesOut() {
    const Wave music = ReadCue(MusicCue);
    QVERIFY(music.Frames() > 0);
    // Before the last chord's fade: the loudness of every two seconds.
    const int window = 2 * SampleRate;
    std::vector<double> loudness;
    for (int first = 0; first + window <= music.Frames() - 6 * SampleRate; first += window)
        loudness.push_back(Rms(music, first, window));
    const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    QVERIFY2(*loudest > 2 * *quietest, "one loudness throughout");
    // The first seconds are an intro, quieter than what follows.
    QVERIFY(loudness.front() < 0.6 * *loudest);
    const int lastHalfSecond = SampleRate / 2;
    QVERIFY2(Rms(music, music.Frames() - lastHalfSecond, lastHalfSecond) < 0.1 * *loudest,
             "does not fade out");
}

// In every half second: the strongest pitch, and how many pitch classes sound strongly
// together. A tune moves through many strongest pitches; chords sound three or more.
void CueRecipesTest::musicMovesThroughMelodyAndChords() {
    const Wave music = ReadCue(MusicCue);
    QVERIFY(music.Frames() > 0);
    std::set<int> strongestKeys;
    int windowsWithChords = 0;
    const auto windows = Windows(music, 0.5);
    for (const auto& window : windows) {
        std::vector<double> strength(HighestKey + 1);
        for (int key = LowestKey; key <= HighestKey; ++key)
            strength[key] = Strength(window, KeyHz(key));
        const auto strongest = std::max_element(strength.begin(), strength.end());
        strongestKeys.insert(int(strongest - strength.begin()));
        std::set<int> strongClasses;
        for (int key = LowestKey; key <= HighestKey; ++key)
            if (strength[key] > 0.25 * *strongest)
                strongClasses.insert(key % 12);
        windowsWithChords += strongClasses.size() >= 3;
    }
    QVERIFY2(strongestKeys.size() >= 8, "too few pitches for a tune");
    QVERIFY2(windowsWithChords > int(windows.size()) / 2, "too few chords");
}

QTEST_APPLESS_MAIN(CueRecipesTest)

#include "CueRecipesTest.moc"
