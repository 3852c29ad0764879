// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"
#include "MissionState.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

const QString Damaged = QStringLiteral("it is damaged");
const QString NotASave = QStringLiteral("it is not a saved mission");
const QString Newer = QStringLiteral("a newer version of the game saved it");

// A mission some commands in, waiting for the next: shields up, a move, the computer.
struct PlayedMission : GameFixture {
    explicit PlayedMission(std::uint64_t seed) : GameFixture(seed) {
        Game.NewMission();
        Game.ShieldEnter(QStringLiteral("500"));
        Game.NavigationEnter(QStringLiteral("3"), QStringLiteral("1"));
        Game.NavigationEnter(QStringLiteral("7.5"), QStringLiteral("0.3"));
        Game.LibraryComputerPages();
        Game.AcceptGalacticCourse(QStringLiteral("2"), QStringLiteral("6"));
    }
};

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinite = std::numeric_limits<double>::infinity();

void PutBigEndian(QByteArray& bytes, qsizetype at, quint32 value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// A save made of a game with one change, then damaged in its bytes, and the answer due.
struct RDamage {
    const char* Name;
    std::function<void(GameFixture&)> Change;
    std::function<void(QByteArray&)> Bytes;
    QString Expected = Damaged;
};

QList<RDamage> Damages() {
    const auto game = [](std::function<void(RQuorvex&)> change) {
        return [change](GameFixture& f) { change(f.Game); };
    };
    const auto none = [](QByteArray&) {};
    const auto unchanged = [](GameFixture&) {};
    return {
        {"quadrant row 9", game([](RQuorvex& g) { g.QuadrantRow = 9; }), none},
        {"sector column 0", game([](RQuorvex& g) { g.SectorCol = 0; }), none},
        {"four enemies", game([](RQuorvex& g) { g.Galaxy[0][0] = 401; }), none},
        {"two starbases", game([](RQuorvex& g) { g.Galaxy[3][3] = 21; }), none},
        {"negative record", game([](RQuorvex& g) { g.GalaxyRecord[7][7] = -1; }), none},
        {"sector code between the torpedo and the explosions",
         game([](RQuorvex& g) { g.SectorCodes[2][2] = SectorContents::Torpedo + 1; }), none},
        {"sector code past the explosions",
         game([](RQuorvex& g) { g.SectorCodes[7][7] = SectorContents::LastExplosionFrame + 1; }),
         none},
        {"energy not a number", game([](RQuorvex& g) { g.Energy = NotANumber; }), none},
        {"infinite shields", game([](RQuorvex& g) { g.Shields = Infinite; }), none},
        {"stardate far off", game([](RQuorvex& g) { g.Stardate = 1e10; }), none},
        {"enemy off the map", game([](RQuorvex& g) { g.Gressiks[0].Row = 9; }), none},
        {"device state not a number",
         game([](RQuorvex& g) { g.DeviceDamage[Devices::Computer] = NotANumber; }), none},
        {"saved in the middle of a turn", game([](RQuorvex& g) { g.Step = Steps::Rescan; }), none},
        {"docked twice", game([](RQuorvex& g) { g.Docked = 2; }), none},
        {"torpedoes below 0", game([](RQuorvex& g) { g.Torpedoes = -1; }), none},
        {"condition in cyan", game([](RQuorvex& g) { g.ConditionColour = Colours::Cyan; }), none},
        {"map one sector short", game([](RQuorvex& g) { g.SectorMap[2].chop(3); }), none},
        {"map with a strange sector",
         game([](RQuorvex& g) { g.SectorMap[0].replace(0, 3, QStringLiteral("abc")); }), none},
        {"condition too long", game([](RQuorvex& g) { g.Condition = QString(257, u'X'); }),
         none},
        {"too many map lines", game([](RQuorvex& g) { g.GalaxyMapList = QStringList(65); }),
         none},
        {"log stardate not a number",
         game([](RQuorvex& g) { g.Log.first().Stardate = NotANumber; }), none},
        {"no such crew member", [](GameFixture& f) { f.Host.CrewPicture = Crew::Count; }, none},
        {"cursor below the screen", [](GameFixture& f) { f.Host.Message.CursorRow = 20; }, none},
        {"wrong magic", unchanged, [](QByteArray& b) { b[0] = 'X'; }, NotASave},
        {"future version", unchanged, [](QByteArray& b) { PutBigEndian(b, 4, 2); }, Newer},
        {"version 0", unchanged, [](QByteArray& b) { PutBigEndian(b, 4, 0); }},
        {"a byte too many", unchanged, [](QByteArray& b) { b.append('\0'); }},
        {"random state with a letter", unchanged, [](QByteArray& b) { b.back() = 'x'; }},
        // The first field is a text: its length comes right after the version.
        {"text longer than the save", unchanged,
         [](QByteArray& b) { PutBigEndian(b, 8, 0x7FFFFFF0); }},
        {"text of half a character", unchanged, [](QByteArray& b) { PutBigEndian(b, 8, 143); }},
    };
}

} // namespace

class MissionStateTest : public QObject {
    Q_OBJECT

private slots:
    // A save resumed in a new game, a new random source and a new window is the same
    // mission: saved again it gives the same bytes, the window shows the same, and the next
    // command runs the same.
    void ResumesInANewGame() {
        PlayedMission source(5);
        const QByteArray saved = source.Game.SavedMission();
        QVERIFY(!saved.isEmpty());

        PlayedMission target(99);
        QCOMPARE(target.Game.ResumeSavedMission(saved), QString());
        QCOMPARE(target.Game.SavedMission(), saved);
        QCOMPARE(target.Host.MissionView(), source.Host.MissionView());
        QCOMPARE(target.Host.ButtonEnabled, source.Host.ButtonEnabled);
        QCOMPARE(target.Host.NavGlyphDamaged, source.Host.NavGlyphDamaged);
        QVERIFY(!target.Host.BetweenMissionButtonsShown);
        QCOMPARE(target.Host.SoundStates.last(), source.Host.SoundStates.last());
        // The course the computer handed over waits in the navigation panel.
        const RNavigationPanel panel = source.Game.OpenNavigationPanel();
        QVERIFY(!panel.Course.isEmpty());
        const RNavigationPanel resumedPanel = target.Game.OpenNavigationPanel();
        QCOMPARE(resumedPanel.Course, panel.Course);
        QCOMPARE(resumedPanel.Warp, panel.Warp);

        const qsizetype sourceLines = source.Lines.size();
        const qsizetype targetLines = target.Lines.size();
        source.Game.NavigationEnter(QStringLiteral("1"), QStringLiteral("2"));
        target.Game.NavigationEnter(QStringLiteral("1"), QStringLiteral("2"));
        QCOMPARE(target.LinesFrom(targetLines), source.LinesFrom(sourceLines));
        QCOMPARE(target.Game.SavedMission(), source.Game.SavedMission());
    }

    void SavesOnlyWhileAMissionWaits() {
        GameFixture f(3);
        QCOMPARE(f.Game.SavedMission(), QByteArray());
        f.Game.NewMission();
        QVERIFY(!f.Game.SavedMission().isEmpty());
        f.Game.Debug();
        QVERIFY(f.Game.Step < 0);
        QCOMPARE(f.Game.SavedMission(), QByteArray());
    }

    void DamagedSavesAreRefusedAndChangeNothing() {
        PlayedMission target(99);
        const QByteArray before = target.Game.SavedMission();
        for (const RDamage& damage : Damages()) {
            PlayedMission source(5);
            damage.Change(source);
            QByteArray bytes = MissionStateBytes(source.Game, *source.Random);
            damage.Bytes(bytes);
            QCOMPARE(target.Game.ResumeSavedMission(bytes), damage.Expected);
            QVERIFY2(target.Game.SavedMission() == before, damage.Name);
        }
    }

    // Every cut is refused, however little is missing. Past the first pages, where every
    // kind of field lies, every 97th length stands for the screens' long run of cells.
    void TruncatedSavesAreRefused() {
        PlayedMission source(5);
        const QByteArray saved = source.Game.SavedMission();
        PlayedMission target(99);
        const QByteArray before = target.Game.SavedMission();
        for (qsizetype length = 0; length < saved.size();
             length += length < 8192 || length > saved.size() - 256 ? 1 : 97) {
            const QString problem = target.Game.ResumeSavedMission(saved.left(length));
            if (problem != Damaged)
                QFAIL(qPrintable(QStringLiteral("cut at %1: %2").arg(length).arg(problem)));
        }
        QVERIFY(target.Game.SavedMission() == before);
    }

    void RandomStatesCarryTheDraws() {
        RSeededRandom seeded(42);
        RScriptedRandom scripted({0.1, 0.2, 0.3, 0.4});
        for (RRandomSource* source : std::initializer_list<RRandomSource*>{&seeded, &scripted}) {
            source->Next();
            const QByteArray state = source->State();
            RSeededRandom otherSeeded(7);
            RScriptedRandom otherScripted({0.9});
            RRandomSource& other = source == &seeded ? static_cast<RRandomSource&>(otherSeeded)
                                                     : otherScripted;
            QVERIFY(other.Restore(state));
            for (int i = 0; i < 3; ++i)
                QCOMPARE(other.Next(), source->Next());
        }
        RSeededRandom reseeded(1);
        reseeded.StartGalaxy(42);
        QCOMPARE(reseeded.Galaxy(), std::optional<std::uint64_t>(42));
        RSeededRandom fresh(42);
        QCOMPARE(reseeded.Next(), fresh.Next());
    }

    void MalformedRandomStatesAreRefused_data() {
        QTest::addColumn<QByteArray>("state");
        const QByteArray good = RSeededRandom(42).State();
        QByteArray zeros = "42";
        for (size_t i = 0; i <= std::mt19937_64::state_size; ++i)
            zeros += " 0";
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("seed only") << QByteArray("42");
        QTest::newRow("a word short") << good.left(good.lastIndexOf(' '));
        QTest::newRow("a word too many") << good + " 5";
        QTest::newRow("leading blank") << " " + good;
        QTest::newRow("a sign") << "-" + good;
        QTest::newRow("a letter") << good + "x";
        QTest::newRow("all zero") << zeros;
        QTest::newRow("list of draws") << RScriptedRandom({0.5}).State();
    }

    void MalformedRandomStatesAreRefused() {
        QFETCH(QByteArray, state);
        RSeededRandom random(9);
        const QByteArray before = random.State();
        QVERIFY(!random.Restore(state));
        QCOMPARE(random.State(), before);
    }

    void MalformedDrawListsAreRefused_data() {
        QTest::addColumn<QByteArray>("state");
        QByteArray pastTheEnd = RScriptedRandom({0.5}).State();
        PutBigEndian(pastTheEnd, 4, 2); // the position: 2 of 1 draws used
        QByteArray outOfRange = RScriptedRandom({0.5}).State();
        outOfRange.replace(16, 8, QByteArray("\x3f\xf0\0\0\0\0\0\0", 8)); // the draw 1.0
        QTest::newRow("position past the end") << pastTheEnd;
        QTest::newRow("a draw of 1") << outOfRange;
        QTest::newRow("cut short") << RScriptedRandom({0.5, 0.25}).State().chopped(1);
        QTest::newRow("seeded") << RSeededRandom(1).State();
    }

    void MalformedDrawListsAreRefused() {
        QFETCH(QByteArray, state);
        RScriptedRandom random({0.75});
        QVERIFY(!random.Restore(state));
        QCOMPARE(random.Next(), 0.75);
    }
};

QTEST_APPLESS_MAIN(MissionStateTest)
#include "MissionStateTest.moc"
