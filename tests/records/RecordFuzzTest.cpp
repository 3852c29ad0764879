// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CareerFixture.h"
#include "LogFile.h"
#include "LogFileFormat.h"

#include <QTest>

#include <charconv>
#include <optional>
#include <random>

namespace {

constexpr int CasesPerReader = 3000;
// The part of a career record that the game reads.
constexpr qsizetype RecordBound = 4096;

// The lines of a file's bytes, split at CR, LF and CR LF, with the offset of each line's end.
struct ByteLine {
    QByteArray Text;
    qsizetype End = 0; // where the line's end begins, or the file's end
    bool Terminated = false;
};

QList<ByteLine> ByteLines(const QByteArray& bytes, qsizetype offset = 0) {
    QList<ByteLine> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        lines.append({bytes.sliced(start, end - start), offset + end, end < bytes.size()});
        start = end + 1;
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++start;
    }
    return lines;
}

QByteArray WithoutMark(const QByteArray& bytes) {
    return bytes.startsWith(Bom) ? bytes.mid(Bom.size()) : bytes;
}

// A whole number with blanks (spaces, tabs) around it, within the int range.
std::optional<int> WholeNumber(QByteArray text) {
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove(0, 1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    const qsizetype digits = text.startsWith('+') || text.startsWith('-') ? 1 : 0;
    if (text.size() == digits)
        return std::nullopt;
    for (qsizetype i = digits; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    }
    if (text.startsWith('+'))
        text.remove(0, 1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.cbegin(), text.cend(), value);
    if (error != std::errc() || end != text.cend())
        return std::nullopt;
    return value;
}

// The counters of a record's first seven lines, when each is a whole number that ends
// within the part of the file the game reads.
std::optional<RCareerCounters> FirstSevenLines(const QByteArray& file) {
    const qsizetype offset = file.startsWith(Bom) ? Bom.size() : 0;
    const QList<ByteLine> lines = ByteLines(WithoutMark(file), offset);
    RCareerCounters counters{};
    if (lines.size() < qsizetype(counters.size()))
        return std::nullopt;
    for (std::size_t i = 0; i < counters.size(); ++i) {
        const std::optional<int> number = WholeNumber(lines[i].Text);
        if (!number || lines[i].End + (lines[i].Terminated ? 1 : 0) > RecordBound)
            return std::nullopt;
        counters[i] = *number;
    }
    return counters;
}

QList<QByteArray> LineTexts(const QByteArray& bytes) {
    QList<QByteArray> texts;
    for (const ByteLine& line : ByteLines(bytes))
        texts.append(line.Text);
    return texts;
}

QByteArray Shown(const QByteArray& bytes) {
    return bytes.left(160).toHex(' ');
}

// Seeded, so that every run tries the same files.
class RFileMaker {
public:
    explicit RFileMaker(std::uint64_t seed) : Random(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }
    bool OneIn(int n) { return Below(n) == 0; }
    template <typename T> const T& Pick(std::initializer_list<T> choices) {
        return choices.begin()[Below(int(choices.size()))];
    }

    QByteArray LineEnd() { return Pick<QByteArray>({"\r\n", "\n", "\r"}); }

    // Seven counters as the game or a player might write them, and perhaps more lines.
    QByteArray Record() {
        QByteArray file = OneIn(2) ? Bom : QByteArray();
        for (int line = 0; line < 7; ++line) {
            const int value =
                Pick<int>({0, 1, INT_MAX, INT_MIN, -7, Below(3000),
                           int(std::uniform_int_distribution<int>(INT_MIN, INT_MAX)(Random))});
            QByteArray number = QByteArray::number(value);
            if (value >= 0 && OneIn(8))
                number.prepend('+');
            if (OneIn(8))
                number =
                    Pick<QByteArray>({" ", "\t", " \t"}) + number + Pick<QByteArray>({"", " "});
            file += number + (line < 6 || !OneIn(4) ? LineEnd() : QByteArray());
        }
        if (OneIn(4))
            file += "more" + LineEnd();
        return file;
    }

    // A captain's log as the game writes it, with any line ends.
    std::pair<QList<RLogData>, QByteArray> Log() {
        QList<RLogData> log;
        for (int entry = Below(5); entry > 0; --entry) {
            RLogData data{std::uniform_int_distribution<qint64>(-99999999, 999999999)(Random) /
                              10000.0,
                          QString()};
            for (int line = Below(4); line > 0; --line)
                data.Text += Pick<QString>({"NOW ENTERING VEGA IV QUADRANT ...", "", "{2300.0000}",
                                            "{end} ", "CAF\u00C9 \u6F22 \U0001F680",
                                            "  PHASERS LOCKED ON TARGET", "{}"}) +
                             QStringLiteral("\r\n");
            log.append(data);
        }
        QByteArray file = OneIn(2) ? Bom : QByteArray();
        QByteArray end;
        for (const ByteLine& line : ByteLines(LogFileBody(log))) {
            // After a CR, an empty line ending in LF would join it into one line end.
            const bool afterCr = file.endsWith('\r');
            end = LineEnd();
            while (afterCr && line.Text.isEmpty() && end == "\n")
                end = LineEnd();
            file += line.Text + end;
        }
        if (file.endsWith("{end}" + end) && OneIn(4))
            file.chop(end.size()); // no line end at the end
        return {log, file};
    }

    QByteArray RandomBytes() {
        QByteArray bytes;
        const QByteArray likely = "0123456789 \t+-{}end.\r\n";
        for (int n = Below(200); n > 0; --n)
            bytes += OneIn(2) ? likely[Below(int(likely.size()))] : char(Below(256));
        return bytes;
    }

    // One to three changes of the kinds that damage files.
    QByteArray Mutated(QByteArray bytes) {
        for (int changes = 1 + Below(3); changes > 0; --changes)
            bytes = Change(bytes);
        return bytes;
    }

private:
    std::mt19937_64 Random;

    qsizetype Position(const QByteArray& bytes) { return Below(int(bytes.size()) + 1); }

    QByteArray Change(QByteArray bytes) {
        switch (Below(10)) {
        case 0:
            if (!bytes.isEmpty())
                bytes[Below(int(bytes.size()))] ^= char(1 << Below(8));
            break;
        case 1:
            bytes.insert(Position(bytes), Pick<char>({'\r', '\n', '{', '}', '7', '-', '+', ' ',
                                                      '\0', '\xFF', '\xC3', '\x80'}));
            break;
        case 2:
            if (!bytes.isEmpty())
                bytes.remove(Below(int(bytes.size())), 1);
            break;
        case 3:
            bytes.truncate(Position(bytes));
            break;
        case 4: {
            QByteArray changed;
            for (const ByteLine& line : ByteLines(bytes))
                changed += line.Text + LineEnd();
            bytes = changed;
            break;
        }
        case 5:
            bytes.insert(Position(bytes),
                         QByteArray(OneIn(2) ? 5000 : 70000, Pick<char>({'9', 'x', '\n'})));
            break;
        case 6:
            bytes.insert(Position(bytes),
                         Pick<QByteArray>({"\xC3", "\xFF", "\xED\xA0\x80", "\xC0\xAF",
                                           "\xF4\x90\x80\x80", "\xE2\x82"}));
            break;
        case 7:
            bytes.insert(OneIn(2) ? 0 : Position(bytes), Bom);
            break;
        case 8:
            bytes.insert(Position(bytes),
                         Pick<QByteArray>({"{end}", "{abc}", "{2300.5}", "{ 2300.0000}",
                                           "{2300.0000}", "{      nan}", "{}", "\r\n{end}\r\n"}));
            break;
        default: {
            const QList<ByteLine> lines = ByteLines(bytes);
            if (!lines.isEmpty())
                bytes.insert(Position(bytes), lines[Below(int(lines.size()))].Text + LineEnd());
            break;
        }
        }
        return bytes;
    }
};

// Files that are damaged in the ways players meet most.
const QList<QByteArray> KnownDamage = {
    QByteArray(),
    Bom,
    "{end}\r\n",
    "{2300.0000}\r\n",
    "{2300.0000}\r\nA\r\n",
    "{abc}\r\n{end}\r\n",
    "{}\r\n{end}\r\n",
    Bom + Bom,
    QByteArray(RecordBound, '\n'),
    QByteArray(RecordBound + 1, '7'),
};

// Enough sound files and enough damaged ones among the cases for either check to mean something.
void VerifyBothKinds(int sound) {
    QVERIFY2(sound > CasesPerReader / 5 && sound < CasesPerReader * 4 / 5,
             qPrintable(QStringLiteral("%1 of %2 files read without a problem")
                            .arg(QString::number(sound), QString::number(CasesPerReader))));
}

} // namespace

// Random and damaged files given to the game's readers: nothing may stop or crash the
// game, every problem names the file, and what reads without a problem reads right.
class RecordFuzzTest : public QObject {
    Q_OBJECT

private slots:
    void CareerRecord() {
        RFileMaker maker(0x5eed0001);
        Documents docs;
        int sound = 0;
        for (int n = 0; n < CasesPerReader; ++n) {
            QByteArray file;
            if (n < KnownDamage.size())
                file = KnownDamage[n];
            else if (maker.OneIn(5))
                file = maker.RandomBytes();
            else if (maker.OneIn(5))
                file = maker.Record();
            else
                file = maker.Mutated(maker.OneIn(8) ? maker.Log().second : maker.Record());
            QFile::remove(docs.Kept());
            WriteAll(docs.Record(), file);
            Player player;

            const QString problem = RCareerRecord(docs.Path).Load(player.Game);
            const std::optional<RCareerCounters> expected = FirstSevenLines(file);
            const QByteArray context =
                "case " + QByteArray::number(n) + ": " + Shown(file) + "\n" + problem.toUtf8();
            if (problem.isEmpty()) {
                QVERIFY2(expected && CareerCounters(player.Game) == *expected, context);
                QVERIFY2(ReadAll(docs.Record()) == file, context);
                ++sound;
                continue;
            }
            QVERIFY2(!expected, context);
            QVERIFY2(problem.contains(docs.Record()) && problem.contains(docs.Kept()), context);
            // The player's file is kept whole, and the record holds what the game holds.
            QVERIFY2(ReadAll(docs.Kept()) == file, context);
            QVERIFY2(ReadAll(docs.Record()) == RecordBytes(CareerCounters(player.Game)), context);
        }
        VerifyBothKinds(sound);
    }

    void LogFile() {
        RFileMaker maker(0x5eed0002);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("logs %1 %2 %3_0000.txt"));
        int sound = 0;
        for (int n = 0; n < CasesPerReader; ++n) {
            const auto [log, written] = maker.Log();
            const bool mutated = n < KnownDamage.size() || !maker.OneIn(5);
            QByteArray file = written;
            if (n < KnownDamage.size())
                file = KnownDamage[n];
            else if (mutated && maker.OneIn(4))
                file = maker.RandomBytes();
            else if (mutated)
                file = maker.Mutated(maker.OneIn(8) ? maker.Record() : written);
            WriteAll(path, file);

            const RLogFileRead read = ReadLogFile(path);
            const QByteArray context =
                "case " + QByteArray::number(n) + ": " + Shown(file) + "\n" + read.Problem.toUtf8();
            if (!mutated) {
                QVERIFY2(read.Problem.isEmpty() && read.Log == log, context);
            } else if (read.Problem.isEmpty()) {
                // Written back, the entries give the same lines.
                QVERIFY2(LineTexts(LogFileBody(read.Log)) == LineTexts(WithoutMark(file)), context);
            } else {
                QVERIFY2(read.Problem.contains(path), context);
            }
            sound += read.Problem.isEmpty();
        }
        VerifyBothKinds(sound);
    }
};

QTEST_GUILESS_MAIN(RecordFuzzTest)
#include "RecordFuzzTest.moc"
