// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SimDriver.h"
#include "GameFixture.h"
#include "LogFileFormat.h"
#include "MissionSave.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

namespace {

// Tests the simulation driver from the outside: commands go in on standard input, and the exit
// code, standard output and standard error are compared with what is expected. RunSim starts one
// driver process for each script and returns these three as a SimRun. DrawsFile makes the chance
// in a game exact by listing each random draw, while other tests use a seed. Most checks find a
// known line in the output, such as the first of a "state" listing, and count lines from there.
// One test runs the driver object inside this process to look at its window.
struct SimRun {
    int ExitCode = -1;
    QString Out;
    QString Err;
    QStringList OutLines() const { return Out.split(u'\n'); }
};

// Plays one whole script and returns when the driver has exited. waitForFinished also moves the
// data through the pipes, so commands and output larger than a pipe's buffer do not block. An
// empty working directory leaves the driver in the test's own. A run longer than 30 seconds ends
// the test program.
SimRun RunSim(const QStringList& arguments, const QByteArray& commands,
              const QString& workingDirectory = QString()) {
    QProcess sim;
    sim.setWorkingDirectory(workingDirectory);
    sim.start(QStringLiteral(QUORVEX_SIM), arguments);
    sim.write(commands);
    // The scripts hold no command to quit: the end of input is what ends the run.
    sim.closeWriteChannel();
    if (!sim.waitForFinished(30000))
        qFatal("quorvex-sim did not finish");
    return {sim.exitCode(), QString::fromUtf8(sim.readAllStandardOutput()),
            QString::fromUtf8(sim.readAllStandardError())};
}

// A file of draws in the driver's format.
std::unique_ptr<QTemporaryFile> DrawsFile(const std::vector<double>& draws) {
    // The file is deleted with the returned object, so a test must keep it until RunSim has
    // returned.
    auto file = std::make_unique<QTemporaryFile>();
    if (!file->open())
        qFatal("cannot create a draws file");
    // 17 significant digits bring a double back exactly, so a draw lands on the same side of a
    // limit in the driver as in the test's own arithmetic.
    for (double draw : draws)
        file->write(QByteArray::number(draw, 'g', 17) + (draws.size() % 7 ? " " : "\n\t"));
    // The driver opens the file by name from another process, while this one still has it open, so
    // nothing may stay in the buffer.
    file->flush();
    return file;
}

// A save of the mission of seed 7 after a few commands.
QByteArray SavedMission() {
    // The folder goes when the function returns; the bytes are read before that. If the driver
    // wrote no save, ReadAll ends the test.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mission.sav"));
    RunSim({"--seed", "7"}, "new\nshe 300\nsave " + path.toUtf8() + "\n");
    return ReadAll(path);
}

// Hidden files count, so a temporary file left behind shows up; folders do not. Sorting by name
// lets a test address the files by index.
QStringList FilesIn(const QTemporaryDir& folder) {
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// The slots share no state, so they can run singly or in any order. A slot whose name ends in
// _data supplies the rows for the slot of the same name, which Qt Test runs once for each row.
class SimDriverTest : public QObject {
    Q_OBJECT

private slots:
    void PlaysFromAListOfDraws() {
        std::vector<double> draws = QuietGalaxy().List();
        const std::vector<double> entry = QuietEntry();
        // Draws are used strictly in order: first the set-up of the galaxy, then the entry into
        // the first quadrant. The later commands here need none; one draw too few would end the
        // run as in RunsOutOfDraws.
        draws.insert(draws.end(), entry.begin(), entry.end());
        const auto file = DrawsFile(draws);
        const SimRun run = RunSim({"--draws", file->fileName()},
                                  "# a quiet start\n\nnew\nstate\ngalaxy\nscreen alert\n"
                                  "screen status\nshe 1000\nstate\n");
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QString());
        const QStringList out = run.OutLines();
        // The orders are the very first line, so the comment and the blank line in the script
        // print nothing.
        QCOMPARE(out[0], QStringLiteral("YOUR ORDERS ARE AS FOLLOWS:"));
        QCOMPARE(out[3], QStringLiteral(" HEADQUARTERS ON STARDATE 3030; THIS GIVES YOU 30 DAYS."));

        // The offsets below count from here: 21 lines of state, 8 of the galaxy from +21, the
        // one-row alert screen at +29, 15 rows of status from +30, and the echo of "she" at +45.
        const qsizetype state = out.indexOf("Step=0");
        QCOMPARE(out.mid(state, 21), (QStringList{"Step=0",
                                                  "Stardate=3000.000000",
                                                  "Energy=3000.000000",
                                                  "Shields=0.000000",
                                                  "Torpedoes=10",
                                                  "QuadrantRow=4",
                                                  "QuadrantCol=4",
                                                  "SectorRow=4",
                                                  "SectorCol=4",
                                                  "GressiksLeft=1",
                                                  "StarbasesLeft=1",
                                                  "Docked=0",
                                                  "Condition= GREEN",
                                                  "DeviceDamage[0]=0.000000",
                                                  "DeviceDamage[1]=0.000000",
                                                  "DeviceDamage[2]=0.000000",
                                                  "DeviceDamage[3]=0.000000",
                                                  "DeviceDamage[4]=0.000000",
                                                  "DeviceDamage[5]=0.000000",
                                                  "DeviceDamage[6]=0.000000",
                                                  "DeviceDamage[7]=0.000000"}));
        // Each code has a digit for enemies, one for starbases and one for stars. So 003 in row 4,
        // column 4 is the ship's quadrant with its three stars, and 111 in row 6, column 3 holds
        // the one enemy and the one starbase that the state counts, beside a star.
        const QString quiet = "001 001 001 001 001 001 001 001";
        QCOMPARE(out.mid(state + 21, 8),
                 (QStringList{quiet, quiet, quiet, "001 001 001 003 001 001 001 001", quiet,
                              "001 001 111 001 001 001 001 001", quiet, quiet}));
        // Screens print every row with its trailing blanks.
        QCOMPARE(out[state + 29], QString(30, u' '));
        QCOMPARE(out[state + 30], QStringLiteral("VEGA IV             "));
        QCOMPARE(out.mid(state + 30, 15).size(), 15);
        QCOMPARE(out[state + 45], QStringLiteral("[SHE]"));
        // These lines can only come from the second "state", since the first showed 0 and 3000:
        // raising the shields to 1000 leaves 3000 - 1000 = 2000 energy.
        QVERIFY(out.contains("Shields=1000.000000"));
        QVERIFY(out.contains("Energy=2000.000000"));
    }

    void PrintsTheLogInItsFileFormat() {
        const SimRun run = RunSim({"--seed", "11"}, "new\nlog\n");
        QCOMPARE(run.ExitCode, 0);
        // The first brace splits the output: before it stand the lines reported as the mission
        // began, after it the log, whose entries open with the stardate in braces.
        const qsizetype log = run.Out.indexOf(QStringLiteral("{"));
        QVERIFY(log > 0);
        const QString body = run.Out.mid(log);
        QVERIFY(QRegularExpression(QStringLiteral("^\\{\\d{4}\\.0000\\}\\r\\nYOUR ORDERS ARE AS "
                                                  "FOLLOWS:\\r\\n"))
                    .match(body)
                    .hasMatch());
        QVERIFY(body.endsWith(QStringLiteral("\r\n{end}\r\n")));
        // The slice below relies on there being just one entry. Cut at the line feeds, part 0 is
        // the stardate header, part -2 the {end} line and part -1 the empty text after it, so
        // parts 1 to -3 are the entry's own lines.
        QCOMPARE(body.count(QStringLiteral("{end}")), 1);
        // Every line of the log was printed as it was reported, in the same order.
        QCOMPARE(run.Out.left(log), body.section(u'\n', 1, -3).remove(u'\r') + u'\n');
    }

    void SameSeedSameGame() {
        const QByteArray commands = "new\nshe 300\nstate\ngalaxy\nscreen longrange\n";
        const SimRun first = RunSim({"--seed", "2024"}, commands);
        const SimRun second = RunSim({"--seed", "2024"}, commands);
        // Without this third run, a driver that ignored its seed and played one fixed game would
        // pass as well.
        const SimRun other = RunSim({"--seed", "2025"}, commands);
        QCOMPARE(first.ExitCode, 0);
        QCOMPARE(first.Out, second.Out);
        QVERIFY(first.Out != other.Out);
    }

    void LibraryComputer() {
        std::vector<double> draws = QuietGalaxy().List();
        const std::vector<double> entry = QuietEntry();
        draws.insert(draws.end(), entry.begin(), entry.end());
        const auto file = DrawsFile(draws);
        // The galaxy screen is printed before and after "com" to show that opening the computer
        // draws it. Of the four "gal" lines, "abc" is no number and 4,4 is the quadrant the ship
        // is in; both are refused.
        const SimRun run =
            RunSim({"--draws", file->fileName()}, "new\nscreen galaxy\ncom\nscreen galaxy\n"
                                                  "gal 6 3\ngal abc 3\ngal 4 4\ngal  2   7 \n");
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QString());
        const QStringList out = run.OutLines();
        // The first line of the computer's pages is the anchor: the 27 rows before it are the
        // first galaxy screen, the 8 lines from it are the pages, and the 27 rows after those are
        // the second screen, followed by the course captions.
        const qsizetype pages = out.indexOf("THERE IS 1 GRESSIK LEFT.");
        // Nothing drew the galactic record before the panel opened.
        QCOMPARE(out.mid(pages - 27, 27), QStringList(27, QString(39, u' ')));
        QCOMPARE(
            out.mid(pages, 8),
            (QStringList{"THERE IS 1 GRESSIK LEFT.", "MISSION MUST BE COMPLETED IN 30.0 STARDATES.",
                         "THE VELLACORD IS MAINTAINING 1 STARBASE", "IN THE GALAXY.",
                         "MR. TALMIR REPORTS, 'SENSORS SHOW", "NO ENEMY SHIPS IN THIS QUADRANT.'",
                         "MR. TALMIR REPORTS, 'SENSORS SHOW", "NO STARBASES IN THIS QUADRANT.'"}));
        QCOMPARE(out[pages + 8], QStringLiteral("COMPUTER RECORD OF GALAXY").leftJustified(39));
        // Only columns 3 to 5 of the ship's row are known, its own quadrant and its two
        // neighbours; the others still show ###.
        QVERIFY(out[pages + 8 + 10].startsWith(QStringLiteral(" 4 ### ### 001 003 001 ###")));
        // Refused quadrants print an empty caption; blanks between the words do not matter.
        QCOMPARE(out.mid(pages + 8 + 27),
                 (QStringList{"FROM ORVANTE TO QUADRANT (6,3)",
                              "DIRECTION : 6.500, WARP FACTOR :  2.000", "", "",
                              "FROM ORVANTE TO QUADRANT (2,7)",
                              "DIRECTION : 1.667, WARP FACTOR :  3.000", ""}));
    }

    // The panels' "Enter" with the texts as typed: a refusal prints the crew report the
    // window shows off the log, line by line without its blank line.
    void CommandPanels() {
        std::vector<double> draws = QuietGalaxy().List();
        const std::vector<double> entry = QuietEntry();
        draws.insert(draws.end(), entry.begin(), entry.end());
        draws.push_back(0.5); // no device event on the move
        const auto file = DrawsFile(draws);
        // Of these commands only "nav 1 0.05" and "tor 4" are carried out. The others reach their
        // panel's "Enter" and are answered there, so they write nothing to standard error and
        // leave the exit code 0.
        const SimRun run = RunSim({"--draws", file->fileName()},
                                  "new\nnav 0 1\nnav  1   abc \nnav 1 0.05\npha 100\ntor x\n"
                                  "tor 4\nstate\n");
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QString());
        const QStringList out = run.OutLines();
        // The two refused moves come first, the second quoting the typed "abc" without the blanks
        // around it. The [NAV] echo then belongs to the move that is accepted.
        const qsizetype refusals = out.indexOf("  LT. OKIMA REPORT 'INCORRECT COURSE DATA, SIR!'");
        QCOMPARE(out.mid(refusals, 5),
                 (QStringList{"  LT. OKIMA REPORT 'INCORRECT COURSE DATA, SIR!'",
                              "  CHIEF ENGINEER BRODDEN REPORTS 'THE ENGINES WON'T",
                              "         TAKE WARP abc!'", "[NAV]",
                              "COURSE : 1.0000, WARP FACTOR : 0.0500"}));
        // The move ends with the rest of the turn: the short-range scan and the damage report.
        QVERIFY(out.indexOf("COMPUTER       0.000", refusals) > refusals);
        const qsizetype phasers = out.indexOf("SCIENCE OFFICER TALMIR REPORTS 'SENSORS SHOW");
        QVERIFY(phasers > refusals);
        // "tor x" is refused before any echo. The torpedo on course 4 goes one row up and one
        // column left at each step, from the ship at 4,4 through 3,3 and 2,2 to 1,1, where
        // QuietEntry put a star.
        QCOMPARE(out.mid(phasers, 9),
                 (QStringList{"SCIENCE OFFICER TALMIR REPORTS 'SENSORS SHOW",
                              "  NO ENEMY SHIPS IN THIS QUADRANT.'",
                              " ENSIGN VASSOV REPORTS, 'INCORRECT COURSE DATA, SIR!'", "[TOR]",
                              "COURSE 4", "TORPEDO TRACK:", "     3,3", "     2,2", "     1,1"}));
        const qsizetype state = out.indexOf("Step=0", phasers);
        // Starts two lines in, past the step and the stardate. The move and the torpedo together
        // took 12 energy, 3000 - 12 = 2988, and one of the ten torpedoes; the refusals took
        // nothing.
        QCOMPARE(out.mid(state + 2, 3),
                 (QStringList{"Energy=2988.000000", "Shields=0.000000", "Torpedoes=9"}));
    }

    // However long it plays, the driver keeps no growing list of what the game asked.
    void KeepsNothingBetweenCommands() {
        // Built inside the test, because the lists of its window cannot be seen from another
        // process.
        RSimDriver driver(std::make_unique<RSeededRandom>(5), QString());
        // Each round starts a mission, fires and ends the mission with "debug", so the next "new"
        // is accepted. Twenty rounds would leave entries behind if the driver did not empty the
        // lists between commands.
        QByteArray commands = QByteArray("new\ntor 1\ndebug\n").repeated(20);
        // The stream reads straight from the buffer of commands, which must therefore stay
        // unchanged and alive until fclose.
        std::FILE* input = fmemopen(commands.data(), static_cast<size_t>(commands.size()), "r");
        QVERIFY(input);
        QCOMPARE(driver.Run(input), 0);
        std::fclose(input);
        const RHeadlessHost& window = driver.Window();
        QVERIFY(window.Cues.isEmpty());
        QVERIFY(window.Waits.isEmpty());
        QVERIFY(window.SoundStates.isEmpty());
        QVERIFY(window.ClosedPanels.isEmpty());
    }

    void NoMissionInProgress_data() {
        // Each row is a well-formed command that needs a mission. Malformed ones belong in
        // BadCommands_data, as they end the run instead.
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("nav") << QByteArray("nav 1 1\n");
        QTest::newRow("pha") << QByteArray("pha 100\n");
        QTest::newRow("tor") << QByteArray("tor 1\n");
        QTest::newRow("she") << QByteArray("she 100\n");
        QTest::newRow("com") << QByteArray("com\n");
        QTest::newRow("gal") << QByteArray("gal 1 1\n");
        QTest::newRow("debug") << QByteArray("debug\n");
    }
    void NoMissionInProgress() {
        QFETCH(QByteArray, command);
        // The "state" after the command shows that the driver goes on. Since the output starts
        // with its first line, the refused command printed nothing there.
        const SimRun run = RunSim({"--seed", "3"}, command + "state\n");
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QStringLiteral("no mission in progress\n"));
        QVERIFY(run.Out.startsWith(QStringLiteral("Step=1\n")));
    }

    void BadCommands_data() {
        QTest::addColumn<QByteArray>("commands");
        QTest::newRow("unknown") << QByteArray("new\nfly\nstate\n");
        QTest::newRow("answer maybe") << QByteArray("answer maybe\n");
        QTest::newRow("unknown screen") << QByteArray("screen bridge\n");
        QTest::newRow("argument to new") << QByteArray("new now\n");
        QTest::newRow("wrong case") << QByteArray("NEW\n");
        QTest::newRow("argument to com") << QByteArray("new\ncom now\nstate\n");
        QTest::newRow("gal alone") << QByteArray("new\ngal\nstate\n");
        QTest::newRow("gal with one word") << QByteArray("new\ngal 3\nstate\n");
        QTest::newRow("gal with three words") << QByteArray("new\ngal 3 4 5\nstate\n");
        // With no mission running, the wrong number of words must still win: the run ends with
        // exit code 2 rather than going on with "no mission in progress". The "nav" row without a
        // mission checks the same.
        QTest::newRow("gal with one word, no mission") << QByteArray("gal 3\nstate\n");
        QTest::newRow("nav alone") << QByteArray("new\nnav\nstate\n");
        QTest::newRow("nav with one word") << QByteArray("new\nnav 3\nstate\n");
        QTest::newRow("nav with three words") << QByteArray("new\nnav 3 1 2\nstate\n");
        QTest::newRow("nav with one word, no mission") << QByteArray("nav 3\nstate\n");
    }
    void BadCommands() {
        QFETCH(QByteArray, commands);
        const SimRun run = RunSim({"--seed", "5"}, commands);
        // A command that cannot be understood ends the run at once, with one line of complaint. In
        // the rows that end with "state", the absence of "Step=" proves that nothing after the bad
        // command was played.
        QCOMPARE(run.ExitCode, 2);
        QCOMPARE(run.Err.count(u'\n'), 1);
        QVERIFY(!run.Out.contains(QStringLiteral("Step=")));
    }

    void RunsOutOfDraws() {
        // The set-up of a mission needs more than three draws, so the list runs dry in the middle
        // of "new". The message gives the number of draws used, and exit code 3 sets this apart
        // from the 2 of bad input.
        const auto file = DrawsFile({0.5, 0.1, 0.2});
        const SimRun run = RunSim({"--draws", file->fileName()}, "new\nstate\n");
        QCOMPARE(run.ExitCode, 3);
        QCOMPARE(run.Err, QStringLiteral("out of random draws after 3 draws\n"));
    }

    void BadArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown option") << QStringList{"--fast"};
        QTest::newRow("seed without number") << QStringList{"--seed"};
        QTest::newRow("seed not a number") << QStringList{"--seed", "abc"};
        QTest::newRow("missing draws file") << QStringList{"--draws", "/nonexistent/draws"};
        QTest::newRow("seed and draws") << QStringList{"--seed", "1", "--seed", "2"};
        // The option stands last, so there is no word left to be its folder.
        QTest::newRow("docs without folder") << QStringList{"--seed", "1", "--docs"};
        QTest::newRow("docs twice") << QStringList{"--docs", "/tmp", "--docs", "/tmp"};
        QTest::newRow("docs empty") << QStringList{"--docs", ""};
    }
    void BadArguments() {
        QFETCH(QStringList, arguments);
        const SimRun run = RunSim(arguments, "new\n");
        // Arguments are checked before any command is played: the "new" sent here prints nothing.
        // A draws file that cannot be opened counts as a bad argument too.
        QCOMPARE(run.ExitCode, 2);
        QVERIFY(run.Out.isEmpty());
    }

    // The mission end writes the record and the log file into the documents folder,
    // after loading the record there at start, as the game does.
    void DocumentsFolderGetsTheMissionFiles() {
        QTemporaryDir docs;
        QVERIFY(docs.isValid());
        // Starting from a career already under way shows both the loading and the counting on. The
        // first "screen message" comes before "new", so its figures can only come from this file.
        WriteAll(docs.filePath(QStringLiteral("record.txt")),
                 "4\r\n2\r\n1012\r\n1\r\n0\r\n1\r\n1857\r\n");
        const SimRun run = RunSim({"--docs", docs.path(), "--seed", "7"},
                                  "screen message\nnew\ndebug\nscreen message\n");
        QCOMPARE(run.Err, QString());
        QCOMPARE(run.ExitCode, 0);
        const QStringList out = run.OutLines();
        QCOMPARE(out[2].trimmed(), QStringLiteral("4 MISSIONS (2 COMPLETED)"));
        QVERIFY(out.contains(QStringLiteral("CONGRATULATIONS, CAPTAIN!")));
        // The row is padded to 56 characters because screens print their trailing blanks, and
        // contains() compares whole lines.
        QVERIFY(out.contains(QStringLiteral("5 MISSIONS (3 COMPLETED)").leftJustified(56)));

        // No time passed in the mission: its 22 enemies are rated as if a tenth had passed.
        const QStringList files = FilesIn(docs);
        // Just the two files, with nothing temporary left beside them. The log file comes first in
        // the sorted list because its name starts with a digit.
        QCOMPARE(files.size(), 2);
        QCOMPARE(files[1], QStringLiteral("record.txt"));
        // Traced from the record above: missions 4 to 5, completed 2 to 3, the best rating 1012
        // replaced by 220000, the fourth value 1 to 2, the next two unchanged, and the total 1857
        // + 220000 = 221857. The record written gains the byte-order mark that the one read did
        // not have.
        QCOMPARE(ReadAll(docs.filePath(files[1])),
                 Bom + "5\r\n3\r\n220000\r\n2\r\n0\r\n1\r\n221857\r\n");
        // The name is eight digits, six digits and the mission's rating.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{8}_\\d{6}_220000\\.txt$"))
                    .match(files[0])
                    .hasMatch());
        const QByteArray log = ReadAll(docs.filePath(files[0]));
        QVERIFY(log.startsWith(Bom + "{"));
        QVERIFY(log.endsWith("YOUR EFFICIENCY RATING IS 220000.\r\n{end}\r\n"));
    }

    void NoFilesWithoutADocumentsFolder() {
        QTemporaryDir current;
        // Runs in an empty folder of its own, so that a file written to the current folder by
        // mistake would be found. The career is still counted, but only for the length of the run.
        const SimRun run = RunSim({"--seed", "7"}, "new\ndebug\nscreen message\n", current.path());
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QString());
        QVERIFY(run.Out.contains(QStringLiteral("1 MISSIONS (1 COMPLETED)")));
        QCOMPARE(FilesIn(current), QStringList());
    }

    void DamagedRecordIsReportedAndPlayGoesOn() {
        QTemporaryDir docs;
        const QString record = docs.filePath(QStringLiteral("record.txt"));
        WriteAll(record, "3\r\nthree\r\n");
        const SimRun run = RunSim({"--docs", docs.path(), "--seed", "7"}, "new\ndebug\n");
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err.count(u'\n'), 1);
        QVERIFY2(run.Err.contains(record) && run.Err.contains(QStringLiteral("line 2")),
                 qPrintable(run.Err));
        QVERIFY(ReadAll(record).startsWith(Bom + "4\r\n1\r\n"));
    }

    void UnwritableDocumentsFolderIsReported() {
        QTemporaryDir docs;
        // A folder that was never made, so files cannot be written in it. That no record is there
        // to load at the start earns no complaint, as the count of two below shows.
        const QString missing = docs.filePath(QStringLiteral("missing"));
        const SimRun run = RunSim({"--docs", missing, "--seed", "7"}, "new\ndebug\nstate\n");
        QCOMPARE(run.ExitCode, 0);
        // One line for the record, one for the log file; the mission end still finished.
        QCOMPARE(run.Err.count(missing), 2);
        // Step=-4 is the state that the end of a mission leaves, so neither failed write stopped
        // it.
        QVERIFY(run.Out.contains(QStringLiteral("Step=-4")));
    }

    void DrawsOutsideTheUnitRangeAreRefused_data() {
        QTest::addColumn<QByteArray>("draw");
        // The upper end is excluded: a draw of 1 would make floor(draw x 8 + 1) come out as 9,
        // outside 1 to 8. The words "nan" and "inf" can be read as numbers and so need refusing as
        // well.
        QTest::newRow("1") << QByteArray("1");
        QTest::newRow("negative") << QByteArray("-0.25");
        QTest::newRow("nan") << QByteArray("nan");
        QTest::newRow("inf") << QByteArray("inf");
    }
    void DrawsOutsideTheUnitRangeAreRefused() {
        QFETCH(QByteArray, draw);
        QTemporaryFile file;
        QVERIFY(file.open());
        // The bad draw stands between two good ones. The file is refused as a whole when it is
        // read, with exit code 2, instead of being used up to that point.
        file.write("0.5 " + draw + " 0.5\n");
        file.flush();
        const SimRun run = RunSim({"--draws", file.fileName()}, "new\n");
        QCOMPARE(run.ExitCode, 2);
        QVERIFY(run.Err.contains(QStringLiteral("cannot read the draws file")));
    }

    // A command whose button the window has disabled is refused with a line naming the
    // button, and changes nothing.
    void DisabledButtonsRefuse_data() {
        QTest::addColumn<QByteArray>("setUp");
        QTest::addColumn<int>("damagedDevice"); // -1: none
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("button");
        // Ten shots use up the ten torpedoes, so the button goes dark with no device damaged. The
        // other rows make one short move, during which the drawn event damages the device that the
        // button depends on.
        QTest::newRow("no torpedoes left")
            << QByteArray("tor 1\n").repeated(10) << -1 << QByteArray("tor 1") << "TOR";
        QTest::newRow("photon tubes damaged")
            << QByteArray("nav 7 0.25\n") << 4 << QByteArray("tor 1") << "TOR";
        QTest::newRow("phaser control damaged")
            << QByteArray("nav 7 0.25\n") << 3 << QByteArray("pha 100") << "PHA";
        QTest::newRow("shield control damaged")
            << QByteArray("nav 7 0.25\n") << 6 << QByteArray("she 100") << "SHE";
        QTest::newRow("computer damaged")
            << QByteArray("nav 7 0.25\n") << 7 << QByteArray("com") << "COM";
        // "gal" belongs to the computer's panel, so the refusal names the COM button, as for "com"
        // itself.
        QTest::newRow("computer damaged: its NAV page")
            << QByteArray("nav 7 0.25\n") << 7 << QByteArray("gal 1 1") << "COM";
    }
    void DisabledButtonsRefuse() {
        QFETCH(QByteArray, setUp);
        QFETCH(int, damagedDevice);
        QFETCH(QByteArray, command);
        QFETCH(QString, button);
        std::vector<double> draws = QuietGalaxy().List();
        const std::vector<double> entry = QuietEntry();
        draws.insert(draws.end(), entry.begin(), entry.end());
        // A first draw of 0.1 brings the event, where the 0.5 in CommandPanels brings none. The
        // second picks the device from the middle of its eighth: device 4 gives 4.5 / 8 = 0.5625,
        // and 0.5625 x 8 = 4.5 is well clear of devices 3 and 5.
        if (damagedDevice >= 0) // a device event on the move hits the device
            draws.insert(draws.end(), {0.1, (damagedDevice + 0.5) / 8, 0.1, 0.5});
        const auto file = DrawsFile(draws);
        const SimRun run = RunSim({"--draws", file->fileName()},
                                  "new\n" + setUp + "state\nlog\n" + command + "\nstate\nlog\n");
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QStringLiteral("refused: the %1 button is disabled\n").arg(button));
        // From the first "Step=" on, the output should be the state and the log twice over. The
        // halves are equal only if the refused command printed nothing there and changed neither
        // the game nor its log.
        const QString before = run.Out.mid(run.Out.indexOf(QStringLiteral("Step=")));
        const qsizetype half = before.size() / 2;
        QCOMPARE(before.left(half), before.mid(half));
    }

    // "loadlog" loads a saved log between missions as the total log book's "OK" does and
    // prints what the log then holds; a damaged file is reported and the driver goes on.
    void LoadsASavedLog_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("kind"); // "file", "missing" or "folder"
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<RLogData>>("log");
        QTest::addColumn<QString>("complaint"); // %1 is the file; empty for none
        // The second entry has no text, so a stardate header followed directly by {end} is covered
        // too.
        const QList<RLogData> saved = {{2300, "YOUR ORDERS\r\n\r\n"}, {2301.4, ""}};
        const QByteArray first = Bom + "{2300.0000}\r\nA\r\n{end}\r\n";
        QTest::newRow("a saved log")
            << QByteArray() << "file" << Bom + LogFileBody(saved) << saved << QString();
        // Both line endings are accepted, and the log then holds the same entries as from the file
        // written by the game, with carriage returns.
        QTest::newRow("without mark, line feeds only")
            << QByteArray() << "file"
            << QByteArray("{2300.0000}\nYOUR ORDERS\n\n{end}\n{2301.4000}\n{end}\n") << saved
            << QString();
        QTest::newRow("after a mission ended") << QByteArray("new\ndebug\n") << "file"
                                               << Bom + LogFileBody(saved) << saved << QString();
        // What was read before the damage stays: the whole first entry is in the log, although the
        // file is reported.
        QTest::newRow("header not a number")
            << QByteArray() << "file" << first + "{23x0.0000}\r\nB\r\n{end}\r\n"
            << QList<RLogData>{{2300, "A\r\n"}} << "Cannot read %1: ";
        // Here even the unfinished entry is kept with the text it has, and the lack of its {end}
        // is still reported.
        QTest::newRow("ends before its last {end}")
            << QByteArray() << "file" << first + "{2301.0000}\r\nB\r\n"
            << QList<RLogData>{{2300, "A\r\n"}, {2301, "B\r\n"}} << "Cannot read %1: ";
        // Text that cannot be decoded gives no entries at all, not even the header that stands
        // before the bad byte.
        QTest::newRow("not UTF-8")
            << QByteArray() << "file" << QByteArray("{2300.0000}\r\n\xFF\r\n") << QList<RLogData>{}
            << "Cannot read %1: ";
        QTest::newRow("missing") << QByteArray() << "missing" << QByteArray() << QList<RLogData>{}
                                 << "Cannot read %1: ";
        QTest::newRow("a folder") << QByteArray() << "folder" << QByteArray() << QList<RLogData>{}
                                  << "Cannot read %1: ";
        // A running mission is writing its own log, so the command is refused and the file's
        // entries are not printed.
        QTest::newRow("during a mission")
            << QByteArray("new\n") << "file" << Bom + LogFileBody(saved) << QList<RLogData>{}
            << "refused: a mission is in progress";
    }
    void LoadsASavedLog() {
        QFETCH(QByteArray, before);
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(QList<RLogData>, log);
        QFETCH(QString, complaint);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("20261214_133012_1012.txt"));
        // For the kind "missing" nothing is made, and the path leads nowhere.
        if (kind == u"file")
            WriteAll(path, content);
        else if (kind == u"folder")
            PlaceHostileFile(kind, path);

        const SimRun run =
            RunSim({"--seed", "7"}, before + "loadlog " + path.toUtf8() + "\nstate\n");
        QCOMPARE(run.ExitCode, 0);
        // Only the start of the complaint is fixed; the reason after it is left open. The refusal
        // during a mission holds no %1, so the replacement leaves it as it is.
        if (complaint.isEmpty())
            QCOMPARE(run.Err, QString());
        else
            QVERIFY2(run.Err.count(u'\n') == 1 &&
                         run.Err.startsWith(QString(complaint).replace(QStringLiteral("%1"), path)),
                     qPrintable(run.Err));
        const QString printed = QString::fromUtf8(LogFileBody(log));
        // Cut off before the "state" listing, the output ends with whatever "loadlog" printed.
        // endsWith alone would let extra entries ahead of the expected ones pass; comparing the
        // number of {end} marks rules that out.
        const QString out = run.Out.left(run.Out.indexOf(QStringLiteral("Step=")));
        QVERIFY2(out.endsWith(printed), qPrintable(out));
        QCOMPARE(out.count(QStringLiteral("{end}")), printed.count(QStringLiteral("{end}")));
    }

    // A mission saved by one run and resumed by the next, which starts from another seed,
    // goes on as in one run: the same lines, the same log, the same career record.
    void ResumesInTheNextRun() {
        // One folder for the mission played in a single run and one for the mission split over
        // two, so that each keeps its own record.
        QTemporaryDir one;
        QTemporaryDir two;
        const QByteArray before = "new\nshe 300\nnav 3 1\ntor 4\ncom\n";
        const QByteArray after = "nav 1 1.5\npha 100\nnav 6 0.5\ndebug\nlog\nstate\n";
        const QString save = two.filePath(QStringLiteral("mission.sav"));

        const SimRun whole = RunSim({"--docs", one.path(), "--seed", "7"}, before + after);
        const SimRun first =
            RunSim({"--docs", two.path(), "--seed", "7"}, before + "save " + save.toUtf8() + "\n");
        // The other seed is the point of the test: moves and phasers after the resume draw random
        // numbers, and they match the single run only if the save carries the state of the
        // generator along.
        const SimRun second =
            RunSim({"--docs", two.path(), "--seed", "8"}, "resume " + save.toUtf8() + "\n" + after);
        for (const SimRun* run : {&whole, &first, &second}) {
            QCOMPARE(run->Err, QString());
            QCOMPARE(run->ExitCode, 0);
        }
        // The second run prints the rest of the mission, then the whole log.
        QVERIFY(whole.Out.endsWith(second.Out));
        // The orders were given in the first run, so finding them here shows that the log came
        // through the save. It also keeps the endsWith above from passing on empty output.
        QVERIFY(second.Out.contains(QStringLiteral("YOUR ORDERS ARE AS FOLLOWS:")));
        QVERIFY(second.Out.contains(QStringLiteral("Step=-4")));
        // Equal to the last byte, so a mission that was saved and resumed is counted once, like
        // one played straight through.
        QCOMPARE(ReadAll(two.filePath(QStringLiteral("record.txt"))),
                 ReadAll(one.filePath(QStringLiteral("record.txt"))));
    }

    void RefusesASaveItCannotResume_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");
        const QByteArray saved = SavedMission();
        QByteArray newer = saved;
        // Changing this one byte of a good save is enough to have it taken for one from a newer
        // version; the rest is untouched.
        newer[7] = 2;
        QTest::newRow("missing") << "none" << QByteArray() << "No such file or directory";
        QTest::newRow("folder") << "folder" << QByteArray() << "it is not a regular file";
        QTest::newRow("text") << "file" << QByteArray("new\n") << "it is not a saved mission";
        // A single byte lacking at the end must be noticed, not only a large gap.
        QTest::newRow("cut short") << "file" << saved.chopped(1) << "it is damaged";
        QTest::newRow("newer") << "file" << newer << "a newer version of the game saved it";
    }

    // The game goes on as it was.
    void RefusesASaveItCannotResume() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("mission.sav"));
        if (kind == u"file")
            WriteAll(path, content);
        else if (kind == u"folder")
            PlaceHostileFile(kind, path);
        // The same game is played with and without the failed resume. Equal output means that the
        // mission in progress was not touched and that the complaint went to standard error only.
        const SimRun refused = RunSim({"--seed", "7"}, "new\nresume " + path.toUtf8() + "\nstate\n");
        const SimRun plain = RunSim({"--seed", "7"}, "new\nstate\n");
        QCOMPARE(refused.ExitCode, 0);
        QCOMPARE(refused.Err, QStringLiteral("cannot resume: ") + why + u'\n');
        QCOMPARE(refused.Out, plain.Out);
    }

    // Killed at any moment of a run that saves again and again, the driver leaves a save
    // that resumes, never one cut short; what a cut-off save left beside it goes when the
    // save is next claimed.
    void KilledWhileSavingLeavesAWholeSave() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("mission.sav"));
        QByteArray commands = "new\n";
        // The shields change from one save to the next, which gives the saves differing contents,
        // and the "she" commands print the lines that the kills are timed by.
        for (int i = 0; i < 2000; ++i)
            commands += "save " + path.toUtf8() + "\nshe " + QByteArray::number(i % 300) + "\n";
        int resumed = 0;
        // All twelve runs save to the same path, so a later one may be killed while replacing the
        // whole save of an earlier one. The kills come after 200, 351 and so on up to 200 + 151 x
        // 11 = 1861 lines.
        for (int kill = 0; kill < 12; ++kill) {
            QProcess sim;
            sim.start(QStringLiteral(QUORVEX_SIM), {"--seed", "7"});
            sim.write(commands);
            // Killed after a varying number of printed lines, whatever it is doing then.
            const qint64 lines = 200 + 151 * kill;
            qint64 printed = 0;
            // Waiting also feeds the remaining commands to the driver. The loop ends early if no
            // output comes for 30 seconds or the driver has exited.
            while (printed < lines && sim.waitForReadyRead(30000))
                printed += sim.readAllStandardOutput().count('\n');
            // A kill cannot be caught, so the driver has no chance to finish or tidy up the save
            // it is writing.
            sim.kill();
            QVERIFY(sim.waitForFinished(30000));
            // A run may be killed before the first save is in place. The check after the loop lets
            // this happen at most twice in twelve.
            if (!QFile::exists(path))
                continue;
            // Seed 1 is not the seed of the saved game and no "new" is given, so Step=0 must come
            // from the resumed mission.
            const SimRun run = RunSim({"--seed", "1"}, "resume " + path.toUtf8() + "\nstate\n");
            QCOMPARE(run.Err, QString());
            QVERIFY(run.Out.startsWith(QStringLiteral("Step=0\n")));
            ++resumed;
        }
        QVERIFY(resumed >= 10);
        RMissionSave save(path);
        QVERIFY(save.Claim());
        // The listing includes hidden files, so a partly written save left by one of the kills
        // would appear beside the save and its lock.
        QCOMPARE(FilesIn(folder), (QStringList{"mission.sav", "mission.sav.lock"}));
    }
};

// No window is opened, so the test runs without a display. The moc output has to be included here
// because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(SimDriverTest)
#include "SimDriverTest.moc"
