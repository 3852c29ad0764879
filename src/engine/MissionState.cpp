// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MissionState.h"
#include "MissionFields.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <type_traits>

namespace {

// Turns a running mission into bytes and back. VisitMission and VisitView take either RFieldWriter
// or RFieldReader, so saving and loading share one list of fields. A save holds the magic, the
// version, the game's fields, the window's view and the random source's state, in that order.
// Loading walks the bytes twice: the first pass checks everything, filling only local values and,
// at its very end, the random source; the second stores the game's fields.
constexpr quint32 Magic = 0x51564D53; // "QVMS"
constexpr quint32 FormatVersion = 1;
// Pins Qt's encoding, so that a save reads back the same under a later Qt release.
constexpr auto StreamVersion = QDataStream::Qt_6_4;

constexpr int MostScreenSide = 256;

const QString NotASave = QStringLiteral("it is not a saved mission");
const QString Damaged = QStringLiteral("it is damaged");
const QString Newer = QStringLiteral("a newer version of the game saved it");

class RFieldWriter {
public:
    explicit RFieldWriter(QDataStream& out) : Out(out) {}

    // Widening to 64 bits keeps the format independent of the width of the field's own type. The
    // range check matters only on reading.
    template <class Number, class Valid> void Int(const Number& value, const Valid&) {
        Out << static_cast<qint64>(value);
    }
    template <class Valid> void Real(const double& value, const Valid&) { Out << value; }
    void Flag(const bool& value) { Out << value; }
    template <class Valid> void Text(const QString& value, const Valid&) { Out << value; }
    void Bytes(const QByteArray& value) { Out << value; }
    template <class Items, class Element> void List(const Items& list, qsizetype, Element element) {
        Out << static_cast<quint32>(list.size());
        for (const auto& item : list)
            element(item);
    }

private:
    QDataStream& Out;
};

// Reads the fields in the writer's order and checks each. While Storing is false it only
// checks, so that nothing changes before the whole save has been found sound.
class RFieldReader {
public:
    RFieldReader(QDataStream& in, bool storing) : In(in), Storing(storing) {}

    bool Ok() const { return Sound && In.status() == QDataStream::Ok; }

    // The check sees the full 64-bit number before the cast narrows it: 4294967297 would otherwise
    // become 1 in a 32-bit field and pass as valid.
    template <class Number, class Valid> void Int(Number& value, const Valid& valid) {
        qint64 read = 0;
        In >> read;
        if (Accept(valid(read)) && Storing)
            value = static_cast<Number>(read);
    }
    template <class Valid> void Real(double& value, const Valid& valid) {
        double read = 0;
        In >> read;
        if (Accept(valid(read)) && Storing)
            value = read;
    }
    void Flag(bool& value) {
        // Any byte but 0 and 1 is damage, not a flag.
        quint8 read = 0;
        In >> read;
        if (Accept(read <= 1) && Storing)
            value = read == 1;
    }
    template <class Valid> void Text(QString& value, const Valid& valid) {
        QString read;
        if (LengthFits())
            In >> read;
        if (Accept(valid(read)) && Storing)
            value = std::move(read);
    }
    // Fills value even when Storing is false; ReadMissionState hands it a local array.
    void Bytes(QByteArray& value) {
        if (LengthFits())
            In >> value;
    }
    template <class Items, class Element> void List(Items& list, qsizetype most, Element element) {
        quint32 count = 0;
        In >> count;
        // The count is checked before the resize, so a damaged one cannot ask for more than the
        // permitted number of elements.
        if (!Accept(count <= static_cast<quint64>(most)))
            return;
        if (Storing) {
            list.resize(count);
            for (auto& item : list)
                element(item);
            return;
        }
        // A checking pass must still read each element, to test it and to bring the stream to the
        // next field, so one scratch item takes them in turn.
        typename Items::value_type scratch{};
        for (quint32 i = 0; i < count && Ok(); ++i)
            element(scratch);
    }

private:
    QDataStream& In;
    const bool Storing;
    bool Sound = true;

    // Failure sticks: once a value has been refused or the stream has failed, no later value is
    // accepted.
    bool Accept(bool valid) {
        Sound = Sound && valid;
        return Ok();
    }
    // A text or byte array's length must not promise more than the save holds: a damaged
    // length would otherwise ask for gigabytes.
    bool LengthFits() {
        // Peeking leaves the length in place for the real read. Qt writes it as four big-endian
        // bytes, with 0xFFFFFFFF for a null string or array. With 10 bytes left, 6 is the longest
        // length that fits.
        const QByteArray head = In.device()->peek(4);
        if (head.size() < 4)
            return true; // the read runs past the end and says so
        const quint32 length = qFromBigEndian<quint32>(head.constData());
        return Accept(length == 0xFFFFFFFF || length <= In.device()->bytesAvailable() - 4);
    }
};

template <class Contents, class Fields> void VisitScreen(Contents& screen, Fields& fields) {
    using namespace MissionChecks;
    fields.Int(screen.Columns, Within(1, MostScreenSide));
    fields.Int(screen.Rows, Within(1, MostScreenSide));
    fields.List(screen.Cells, MostScreenSide * MostScreenSide, [&](auto& cell) {
        fields.Int(cell.Char, Within(0, 0xFFFF));
        fields.Int(cell.Colour, Within(0, 0xFFFFFF));
        fields.Flag(cell.Highlight);
    });
    fields.Int(screen.CursorColumn, Within(0, MostScreenSide - 1));
    fields.Int(screen.CursorRow, Within(0, MostScreenSide - 1));
    fields.Flag(screen.Active);
}

template <class View, class Fields> void VisitView(View& view, Fields& fields) {
    using namespace MissionChecks;
    for (auto& screen : view.Screens)
        VisitScreen(screen, fields);
    VisitScreen(view.Message, fields);
    fields.Flag(view.SectorViewShown);
    fields.Flag(view.SectorViewWorking);
    fields.Int(view.CrewPicture, Within(-1, Crew::Count - 1));
    fields.Text(view.MapLabel, TextUpTo(4096));
}

// Ties together fields that were range-checked alone: a 40 by 12 screen must hold exactly 480
// cells and have its cursor inside.
bool ScreenFits(const RScreenContents& screen) {
    return screen.Cells.size() == static_cast<size_t>(screen.Columns) * screen.Rows &&
           screen.CursorColumn < screen.Columns && screen.CursorRow < screen.Rows;
}

bool ViewFits(const RMissionView& view) {
    for (const RScreenContents& screen : view.Screens)
        if (!ScreenFits(screen))
            return false;
    return ScreenFits(view.Message);
}

// The stream after the magic and the version, or the problem with them.
QString ReadHeader(QDataStream& in) {
    in.setVersion(StreamVersion);
    quint32 magic = 0;
    quint32 version = 0;
    in >> magic;
    if (in.status() != QDataStream::Ok)
        return Damaged;
    if (magic != Magic)
        return NotASave;
    in >> version;
    if (in.status() != QDataStream::Ok || version < 1)
        return Damaged;
    return version > FormatVersion ? Newer : QString();
}

} // namespace

QByteArray MissionStateBytes(const RQuorvex& game, const RRandomSource& random) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << Magic << FormatVersion;
    RFieldWriter writer(out);
    RQuorvex::VisitMission(game, writer);
    const RMissionView view = game.Host.MissionView();
    VisitView(view, writer);
    writer.Bytes(random.State());
    return bytes;
}

RMissionRead ReadMissionState(const QByteArray& bytes, RQuorvex& game, RRandomSource& random) {
    RMissionRead read;
    QByteArray randomState;
    {
        QDataStream in(bytes);
        if (read.Problem = ReadHeader(in); !read.Problem.isEmpty())
            return read;
        RFieldReader check(in, false);
        RQuorvex::VisitMission(game, check);
        // Storing is on because the view goes into the local result, not into the game.
        RFieldReader scratch(in, true);
        VisitView(read.View, scratch);
        scratch.Bytes(randomState);
        // Restore comes last, so the random source is touched only after every other test has
        // passed. Bytes left over after the last field also refuse the save.
        if (!check.Ok() || !scratch.Ok() || !in.atEnd() || !ViewFits(read.View) ||
            !random.Restore(randomState)) {
            read.Problem = Damaged;
            return read;
        }
    }
    // Sound throughout: the fields are read again, this time into the game.
    QDataStream in(bytes);
    // The header passed in the first round; this call only moves the stream past its eight bytes.
    ReadHeader(in);
    RFieldReader store(in, true);
    RQuorvex::VisitMission(game, store);
    return read;
}
