// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CareerRecord.h"
#include "GameFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

namespace {

// Ends missions in different ways and checks what the player is told, what the career counts and
// which files are written. The game's Step chooses the ending: -4 is a win, -2 a destroyed ship
// and -3 a failed mission. A test sets up the game, then End or Win notes how many lines exist and
// calls EndMission, after which Reported returns the lines added since. EndingMission keeps the
// ending readable on its own screen, while RecordedMission adds a folder and a career record so
// that files are written. Careers are set and compared as one value.
const QStringList WinLines = {"", "CONGRATULATIONS, CAPTAIN!", "THE LAST GRESSIK BATTLE CRUISER",
                              "  MENACING THE VELLACORD HAS BEEN DESTROYED.", ""};

// A mission under way whose ending lines go to a screen of their own, so that they
// can still be read after the career summary has cleared the message screen.
struct EndingMission : QuietMission {
    RCellGrid Ending{56, 20};
    qsizetype FirstLine = 0;

    EndingMission() { Game.MessageScreen = &Ending; }
    // The game clears its message screen when it goes, after this member has gone.
    ~EndingMission() { Game.MessageScreen = &Host.Message; }

    // The line count is taken before EndMission adds its lines; taken later, Reported would come
    // back empty. Step must be set first too, since the ending depends on it.
    void End(int step) {
        FirstLine = Lines.size();
        Game.Step = step;
        Game.EndMission();
    }
    // The rating comes from these three values, so they are set before End runs.
    void Win(int gressiksAtStart, double startStardate, double stardate) {
        Game.GressiksAtStart = gressiksAtStart;
        Game.StartStardate = startStardate;
        Game.Stardate = stardate;
        End(-4);
    }
    QStringList Reported() const { return LinesFrom(FirstLine); }
    // The colour of the ending's line that begins with text.
    RColour ColourOf(const QString& text) const {
        // Searches from the top and takes the colour of the first cell in the first matching row.
        // An empty text would match any row, so callers pass a real beginning.
        for (int row = 0; row < Ending.Rows; ++row) {
            if (Ending.RowText(row).startsWith(text))
                return Ending.At(row, 0).Colour;
        }
        // qFatal ends the program, so a missing line cannot pass as some colour, and no value has
        // to be returned here.
        qFatal("no such line on the screen");
    }
};

// An ending mission whose records go to a folder of its own, with the sound states sent
// from here on.
struct RecordedMission : EndingMission {
    // Folder has to stand before Career: members are initialised in the order of their
    // declaration, and Career's path is taken from Folder.
    QTemporaryDir Folder;
    RCareerRecord Career{Folder.path() + u'/'};

    // The base constructor has already sent messages to Ending. This body runs after it and points
    // them back to the host's screen, where the career summary is then checked. Clearing the sound
    // states drops those sent during setup.
    RecordedMission() {
        Game.MessageScreen = &Host.Message;
        Game.DocumentsFolder = Folder.path() + u'/';
        Host.Career = &Career;
        Host.SoundStates.clear();
    }
};

// The tests fill this by position, so the order of the members matters. It is also the order of
// the seven lines in record.txt.
struct Career {
    int Played, Won, Best, Gold, Silver, Bronze, Total;
    bool operator==(const Career&) const = default;
};

Career CareerOf(const RQuorvex& game) {
    return {game.MissionsPlayed, game.MissionsWon,  game.BestRating, game.GoldMedals,
            game.SilverMedals,   game.BronzeMedals, game.RatingTotal};
}

void SetCareer(RQuorvex& game, const Career& c) {
    game.MissionsPlayed = c.Played;
    game.MissionsWon = c.Won;
    game.BestRating = c.Best;
    game.GoldMedals = c.Gold;
    game.SilverMedals = c.Silver;
    game.BronzeMedals = c.Bronze;
    game.RatingTotal = c.Total;
}

} // namespace

// Lets a Career travel through the test tables, whose columns need a type known to Qt's meta-type
// system. It stands outside the unnamed namespace because the macro has to be used at global
// scope.
Q_DECLARE_METATYPE(Career)

class MissionEndTest : public QObject {
    Q_OBJECT

private slots:
    // The rating is 1000 times the Gressiks at the start divided by the stardates passed, with the
    // fraction cut off: 15 in 12.5 gives 1200. Medals begin at 800, 900 and 1000, each limit
    // included.
    void RatingAndMedal_data() {
        QTest::addColumn<int>("gressiks");
        QTest::addColumn<double>("stardate");
        QTest::addColumn<int>("rating");
        QTest::addColumn<QString>("medal");
        QTest::addColumn<uint>("colour");
        QTest::addColumn<Career>("career");
        QTest::newRow("15 in 12.5: gold") << 15 << 3012.5 << 1200 << "GOLD MEDAL OF HONOR."
                                          << 65535u << Career{1, 1, 1200, 1, 0, 0, 1200};
        // 892.857...: truncated, and so bronze rather than silver.
        QTest::newRow("10 in 11.2: bronze") << 10 << 3011.2 << 892 << "BRONZ MEDAL OF HONOR."
                                            << 128u << Career{1, 1, 892, 0, 0, 1, 892};
        QTest::newRow("exactly 1000: gold") << 10 << 3010.0 << 1000 << "GOLD MEDAL OF HONOR."
                                            << 65535u << Career{1, 1, 1000, 1, 0, 0, 1000};
        QTest::newRow("exactly 900: silver") << 9 << 3010.0 << 900 << "SILVER MEDAL OF HONOR."
                                             << 12632256u << Career{1, 1, 900, 0, 1, 0, 900};
        QTest::newRow("exactly 800: bronze") << 8 << 3010.0 << 800 << "BRONZ MEDAL OF HONOR."
                                             << 128u << Career{1, 1, 800, 0, 0, 1, 800};
        // 4 in 5.005 gives 799.2, cut to 799. Without a medal the win still counts, and its rating
        // still goes into the total.
        QTest::newRow("799: none")
            << 4 << 3005.005 << 799 << QString() << 0u << Career{1, 1, 799, 0, 0, 0, 799};
        QTest::newRow("above 9999") << 15 << 3001.0 << 15000 << "GOLD MEDAL OF HONOR." << 65535u
                                    << Career{1, 1, 15000, 1, 0, 0, 15000};
        // No time has passed: rated as if the clock's smallest step, a tenth, had passed.
        QTest::newRow("no stardate passed") << 15 << 3000.0 << 150000 << "GOLD MEDAL OF HONOR."
                                            << 65535u << Career{1, 1, 150000, 1, 0, 0, 150000};
        // 0.05 is raised to a tenth, so the rating is 10000; the time as it stands would give
        // 20000.
        QTest::newRow("less than the smallest step")
            << 1 << 3000.05 << 10000 << "GOLD MEDAL OF HONOR." << 65535u
            << Career{1, 1, 10000, 1, 0, 0, 10000};
    }
    void RatingAndMedal() {
        QFETCH(int, gressiks);
        QFETCH(double, stardate);
        QFETCH(int, rating);
        QFETCH(QString, medal);
        QFETCH(uint, colour);
        QFETCH(Career, career);
        EndingMission f;
        f.Win(gressiks, 3000, stardate);

        QCOMPARE(f.Game.Rating, rating);
        QStringList expected = WinLines;
        // The medal and the blank line after it stand between the fixed lines and the rating, and
        // both are absent below 800.
        if (!medal.isEmpty())
            expected << medal << "";
        expected << QStringLiteral("YOUR EFFICIENCY RATING IS %1.").arg(rating);
        QCOMPARE(f.Reported(), expected);
        if (!medal.isEmpty())
            QCOMPARE(f.ColourOf(medal), colour);
        QCOMPARE(f.ColourOf(QStringLiteral("YOUR EFFICIENCY")), RColour(15780518));
        QCOMPARE(f.ColourOf(QStringLiteral("CONGRATULATIONS")), Colours::White);
        QCOMPARE(CareerOf(f.Game), career);
        QCOMPARE(f.Game.Step, -4);
    }

    void WinsAddToTheCareer_data() {
        QTest::addColumn<Career>("before");
        QTest::addColumn<int>("gressiks");
        QTest::addColumn<double>("stardate");
        QTest::addColumn<Career>("after");
        // The rating of 892 adds a bronze medal and takes the total from 1857 to 2749, but stays
        // below the best of 1012.
        QTest::newRow("below the best") << Career{4, 2, 1012, 1, 0, 1, 1857} << 10 << 3011.2
                                        << Career{5, 3, 1012, 1, 0, 2, 2749};
        QTest::newRow("a new best") << Career{4, 2, 1012, 1, 0, 1, 1857} << 15 << 3012.5
                                    << Career{5, 3, 1200, 2, 0, 1, 3057};
        // Counters near the top of an int stop there.
        QTest::newRow("total near the top") << Career{7, 6, 1100, 6, 0, 0, INT_MAX - 100} << 15
                                            << 3012.5 << Career{8, 7, 1200, 7, 0, 0, INT_MAX};
        // With no time passed the rating is 150000, which would carry the total past the largest
        // int. Played, won, gold and the total all stay at the top instead of wrapping to negative
        // numbers.
        QTest::newRow("every counter at the top")
            << Career{INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, 0, INT_MAX} << 15 << 3000.0
            << Career{INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, 0, INT_MAX};
        QTest::newRow("an old best at the top stays")
            << Career{1, 1, INT_MAX, 1, 0, 0, INT_MAX} << 15 << 3000.0
            << Career{2, 2, INT_MAX, 2, 0, 0, INT_MAX};
    }
    void WinsAddToTheCareer() {
        QFETCH(Career, before);
        QFETCH(int, gressiks);
        QFETCH(double, stardate);
        QFETCH(Career, after);
        EndingMission f;
        SetCareer(f.Game, before);
        f.Win(gressiks, 3000, stardate);
        QCOMPARE(CareerOf(f.Game), after);
    }

    void DestroyedShip() {
        EndingMission f;
        // The report shows one decimal, and 3017.25 appears as 3017.2.
        f.Game.Stardate = 3017.25;
        f.Game.GressiksLeft = 7;
        SetCareer(f.Game, {4, 2, 1012, 1, 0, 1, 1857});
        f.End(-2);

        QCOMPARE(f.Reported(),
                 (QStringList{"", "THE ORVANTE HAS BEEN DESTROYED.",
                              "THE VELLACORD WILL BE CONQUERED.", "", "IT IS STARDATE 3017.2.",
                              "THERE WERE 7 GRESSIK BATTLE CRUISERS LEFT AT",
                              " THE END OF YOUR MISSION.", ""}));
        // Of the career only the missions played change, from 4 to 5. A loss has a rating of 0 and
        // leaves the best and the total as they were.
        QCOMPARE(CareerOf(f.Game), (Career{5, 2, 1012, 1, 0, 1, 1857}));
        QCOMPARE(f.Game.Rating, 0);
        QCOMPARE(f.Game.Step, -2);
    }

    // The report is that of a destroyed ship without its opening message. The wording stays plural
    // even for a single Gressik.
    void FailedMission() {
        EndingMission f;
        f.Game.Stardate = 2630.4;
        f.Game.GressiksLeft = 1;
        f.End(-3);

        QCOMPARE(f.Reported(), (QStringList{"", "IT IS STARDATE 2630.4.",
                                            "THERE WERE 1 GRESSIK BATTLE CRUISERS LEFT AT",
                                            " THE END OF YOUR MISSION.", ""}));
        QCOMPARE(CareerOf(f.Game), (Career{1, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(f.Game.Rating, 0);
    }

    // A Step that matches none of the known endings adds no lines, yet the mission is still
    // counted as played.
    void UnknownEndingReportsNothingButCounts() {
        EndingMission f;
        f.End(-1);
        QCOMPARE(f.Reported(), QStringList());
        QCOMPARE(CareerOf(f.Game), (Career{1, 0, 0, 0, 0, 0, 0}));
    }

    // The files are written after the ending was reported and counted, the sound stops
    // before them, and the career summary replaces the ending on the message screen.
    void SavesTheCountedMissionAndShowsTheCareer() {
        RecordedMission f;
        QVERIFY(f.Folder.isValid());
        const QTemporaryDir& folder = f.Folder;
        f.Win(15, 3000, 3012.5);

        QCOMPARE(f.Host.SoundStates, QList<int>{-1});
        QFile record(folder.filePath(QStringLiteral("record.txt")));
        QVERIFY(record.open(QIODevice::ReadOnly));
        // The literal is split after the mark because a hex escape takes in every hex digit that
        // follows, and the 1 would become part of the last byte.
        QCOMPARE(record.readAll(), QByteArray("\xEF\xBB\xBF"
                                              "1\r\n1\r\n1200\r\n1\r\n0\r\n0\r\n1200\r\n"));
        // The name begins with the time of the save, which the test cannot know, so it searches by
        // the rating at the end.
        const QStringList logs = QDir(folder.path()).entryList({"*_1200.txt"});
        QCOMPARE(logs.size(), 1);
        QFile log(folder.filePath(logs[0]));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The rating line is the last one reported, so finding it at the end shows that the log
        // was written after the whole report.
        QVERIFY(log.readAll().endsWith("YOUR EFFICIENCY RATING IS 1200.\r\n{end}\r\n"));

        QCOMPARE(f.Host.Message.RowText(0).trimmed(), QStringLiteral("YOUR CAREER"));
        QCOMPARE(f.Host.Message.RowText(2).trimmed(), QStringLiteral("1 MISSIONS (1 COMPLETED)"));
        QVERIFY(f.Host.BetweenMissionButtonsShown);
        QVERIFY(!f.Host.ButtonEnabled[RCommandButton::Nav]);
    }

    // A win shows the rating window once; the other endings show none.
    void OnlyAWinShowsTheRatingWindow_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("shown");
        QTest::newRow("won") << -4 << 1;
        QTest::newRow("destroyed") << -2 << 0;
        QTest::newRow("failed") << -3 << 0;
    }
    void OnlyAWinShowsTheRatingWindow() {
        QFETCH(int, step);
        QFETCH(int, shown);
        EndingMission f;
        f.Game.GressiksAtStart = 1;
        // One Gressik in two stardates rates 500, too little for a medal, so the window depends on
        // the win alone.
        f.Game.Stardate = f.Game.StartStardate + 2;
        f.End(step);
        QCOMPARE(f.Host.RatingWindowsShown, shown);
    }

    // An abandoned mission writes nothing and counts nothing: only the sound stops and the
    // window returns to its between-missions state.
    void AbandonedMissionLeavesTheCareerAlone() {
        RecordedMission f;
        QVERIFY(f.Folder.isValid());
        SetCareer(f.Game, {4, 2, 1012, 1, 0, 1, 1857});
        // AbandonMission is called directly rather than through End, so the test notes the line
        // count itself.
        const qsizetype lines = f.Lines.size();
        f.Game.AbandonMission();

        QCOMPARE(f.LinesFrom(lines), QStringList());
        QCOMPARE(CareerOf(f.Game), (Career{4, 2, 1012, 1, 0, 1, 1857}));
        // The game has a folder to write to here, so an empty one means that neither the record
        // nor a log was saved.
        QCOMPARE(QDir(f.Folder.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(f.Host.SoundStates, QList<int>{-1});
        QCOMPARE(f.Host.RatingWindowsShown, 0);
        // Only the sign is checked: a negative Step means that no mission is under way, whichever
        // value is used.
        QVERIFY(f.Game.Step < 0);
        QVERIFY(f.Host.BetweenMissionButtonsShown);
        for (const auto& [button, enabled] : f.Host.ButtonEnabled)
            QVERIFY(!enabled);
        QVERIFY(f.Host.Status.RowText(0).trimmed().isEmpty());
        // The summary is shown here too, with the counts from before the mission.
        QCOMPARE(f.Host.Message.RowText(2).trimmed(), QStringLiteral("4 MISSIONS (2 COMPLETED)"));
    }

    // Debug takes the path of a normal win, rating included: 1 in 2 stardates gives 500, which
    // counts as a win without a medal.
    void DebugWinsAtOnce() {
        EndingMission f;
        f.Game.GressiksAtStart = 1;
        f.Game.Stardate = f.Game.StartStardate + 2;
        f.Game.Debug();
        QCOMPARE(f.Game.Step, -4);
        QCOMPARE(f.Game.Rating, 500);
        QCOMPARE(CareerOf(f.Game), (Career{1, 1, 500, 0, 0, 0, 500}));
    }
};

QTEST_GUILESS_MAIN(MissionEndTest)
#include "MissionEndTest.moc"
