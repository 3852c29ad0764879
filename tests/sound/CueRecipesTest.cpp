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
    void loopsJoinWithoutAClick_data();
    void loopsJoinWithoutAClick();
    void musicSwellsThroughSectionsAndFadesOut();
    void musicMovesThroughMelodyAndChords();
};

void CueRecipesTest::everyCueIsCleanPcmOfItsLength_data() {
    QTest::addColumn<int>("cue");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("oneShot");
    QTest::addColumn<double>("quietestPeak"); // in decibels below full scale
    QTest::addColumn<double>("loudestPeak");

    QTest::newRow("122 torpedo") << 122 << 0.47 << 1 << true << -4.0 << -0.5;
    QTest::newRow("123 red alert") << 123 << 2.06 << 1 << false << -12.0 << -3.0;
    QTest::newRow("124 acknowledge") << 124 << 0.27 << 1 << true << -4.0 << -0.5;
    QTest::newRow("125 damage") << 125 << 0.82 << 1 << true << -4.0 << -0.5;
    QTest::newRow("126 explosion") << 126 << 2.44 << 1 << true << -4.0 << -0.5;
    QTest::newRow("127 ship's hum") << 127 << 3.18 << 1 << false << -12.0 << -3.0;
    QTest::newRow("128 phaser") << 128 << 0.98 << 1 << true << -4.0 << -0.5;
    QTest::newRow("129 repair") << 129 << 1.39 << 1 << true << -4.0 << -0.5;
    QTest::newRow("130 crew call") << 130 << 1.74 << 1 << true << -4.0 << -0.5;
    QTest::newRow("131 closing") << 131 << 0.46 << 2 << true << -4.0 << -0.5;
    QTest::newRow("132 music") << 132 << 83.68 << 2 << true << -4.0 << -0.5;
}

void CueRecipesTest::everyCueIsCleanPcmOfItsLength() {
    QFETCH(int, cue);
    QFETCH(double, seconds);
    QFETCH(int, channels);
    QFETCH(bool, oneShot);
    QFETCH(double, quietestPeak);
    QFETCH(double, loudestPeak);

    const Wave wave = ReadCue(cue);
    QCOMPARE(wave.format, 1); // PCM
    QCOMPARE(wave.rate, SampleRate);
    QCOMPARE(wave.bits, 8);
    QCOMPARE(wave.channels, channels);
    QCOMPARE(wave.Frames(), qRound(seconds * SampleRate));

    int peak = 0;
    for (const auto& track : wave.tracks) {
        const auto [lowest, highest] = std::minmax_element(track.begin(), track.end());
        QVERIFY2(*lowest > -Centre && *highest < Centre - 1, "clipped at the end of the range");
        peak = std::max({peak, -*lowest, *highest});
        QVERIFY2(std::abs(Mean(track)) < 0.5, "off centre");
        if (oneShot) {
            const auto quiet = [](int sample) { return std::abs(sample) <= 2; };
            QVERIFY2(std::all_of(track.begin(), track.begin() + 8, quiet), "starts with a click");
            QVERIFY2(std::all_of(track.end() - 8, track.end(), quiet), "ends with a click");
        }
    }
    QVERIFY2(Decibels(peak) >= quietestPeak && Decibels(peak) <= loudestPeak,
             qPrintable(QStringLiteral("peak at %1 dB").arg(Decibels(peak))));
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

// A loop is played end to start again: the jump from its last sample to its first must
// look like any other step around that point. A loop cut a little short must fail.
void CueRecipesTest::loopsJoinWithoutAClick_data() {
    QTest::addColumn<int>("cue");
    QTest::addColumn<int>("cut"); // samples taken off the end
    QTest::addColumn<bool>("seamless");

    QTest::newRow("123 red alert") << 123 << 0 << true;
    QTest::newRow("127 ship's hum") << 127 << 0 << true;
    QTest::newRow("123 cut short") << 123 << 150 << false;
    QTest::newRow("127 cut short") << 127 << 150 << false;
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
