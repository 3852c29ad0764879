#include "GameFixture.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

namespace {

struct SimRun {
    int ExitCode = -1;
    QString Out;
    QString Err;
    QStringList OutLines() const { return Out.split(u'\n'); }
};

SimRun RunSim(const QStringList& arguments, const QByteArray& commands) {
    QProcess sim;
    sim.start(QStringLiteral(QUORVEX_SIM), arguments);
    sim.write(commands);
    sim.closeWriteChannel();
    if (!sim.waitForFinished(30000))
        qFatal("quorvex-sim did not finish");
    return {sim.exitCode(), QString::fromUtf8(sim.readAllStandardOutput()),
            QString::fromUtf8(sim.readAllStandardError())};
}

// A file of draws in the driver's format.
std::unique_ptr<QTemporaryFile> DrawsFile(const std::vector<double>& draws) {
    auto file = std::make_unique<QTemporaryFile>();
    if (!file->open())
        qFatal("cannot create a draws file");
    for (double draw : draws)
        file->write(QByteArray::number(draw, 'g', 17) + (draws.size() % 7 ? " " : "\n\t"));
    file->flush();
    return file;
}

} // namespace

class SimDriverTest : public QObject {
    Q_OBJECT

private slots:
    void PlaysFromAListOfDraws() {
        std::vector<double> draws = QuietGalaxy().List();
        const std::vector<double> entry = QuietEntry();
        draws.insert(draws.end(), entry.begin(), entry.end());
        const auto file = DrawsFile(draws);
        const SimRun run = RunSim({"--draws", file->fileName()},
                                  "# a quiet start\n\nnew\nstate\ngalaxy\nscreen alert\n"
                                  "screen status\nshe 1000\nstate\n");
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QString());
        const QStringList out = run.OutLines();
        QCOMPARE(out[0], QStringLiteral("YOUR ORDERS ARE AS FOLLOWS:"));
        QCOMPARE(out[3], QStringLiteral(" HEADQUARTERS ON STARDATE 3030; THIS GIVES YOU 30 DAYS."));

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
        const QString quiet = "001 001 001 001 001 001 001 001";
        QCOMPARE(out.mid(state + 21, 8),
                 (QStringList{quiet, quiet, quiet, "001 001 001 003 001 001 001 001", quiet,
                              "001 001 111 001 001 001 001 001", quiet, quiet}));
        // Screens print every row with its trailing blanks.
        QCOMPARE(out[state + 29], QString(30, u' '));
        QCOMPARE(out[state + 30], QStringLiteral("VEGA IV             "));
        QCOMPARE(out.mid(state + 30, 15).size(), 15);
        QCOMPARE(out[state + 45], QStringLiteral("[SHE]"));
        QVERIFY(out.contains("Shields=1000.000000"));
        QVERIFY(out.contains("Energy=2000.000000"));
    }

    void PrintsTheLogInItsFileFormat() {
        const SimRun run = RunSim({"--seed", "11"}, "new\nlog\n");
        QCOMPARE(run.ExitCode, 0);
        const qsizetype log = run.Out.indexOf(QStringLiteral("{"));
        QVERIFY(log > 0);
        const QString body = run.Out.mid(log);
        QVERIFY(QRegularExpression(QStringLiteral("^\\{\\d{4}\\.0000\\}\\r\\nYOUR ORDERS ARE AS "
                                                  "FOLLOWS:\\r\\n"))
                    .match(body)
                    .hasMatch());
        QVERIFY(body.endsWith(QStringLiteral("\r\n{end}\r\n")));
        QCOMPARE(body.count(QStringLiteral("{end}")), 1);
        // Every line of the log was printed as it was reported, in the same order.
        QCOMPARE(run.Out.left(log), body.section(u'\n', 1, -3).remove(u'\r') + u'\n');
    }

    void SameSeedSameGame() {
        const QByteArray commands = "new\nshe 300\nstate\ngalaxy\nscreen longrange\n";
        const SimRun first = RunSim({"--seed", "2024"}, commands);
        const SimRun second = RunSim({"--seed", "2024"}, commands);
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
        const SimRun run =
            RunSim({"--draws", file->fileName()}, "new\nscreen galaxy\ncom\nscreen galaxy\n"
                                                  "gal 6 3\ngal abc 3\ngal 4 4\ngal  2   7 \n");
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QString());
        const QStringList out = run.OutLines();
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
        QVERIFY(out[pages + 8 + 10].startsWith(QStringLiteral(" 4 ### ### 001 003 001 ###")));
        // Refused quadrants print an empty caption; blanks between the words do not matter.
        QCOMPARE(out.mid(pages + 8 + 27),
                 (QStringList{"FROM ORVANTE TO QUADRANT (6,3)",
                              "DIRECTION : 6.500, WARP FACTOR :  2.000", "", "",
                              "FROM ORVANTE TO QUADRANT (2,7)",
                              "DIRECTION : 1.667, WARP FACTOR :  3.000", ""}));
    }

    void NoMissionInProgress_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("she") << QByteArray("she 100\n");
        QTest::newRow("com") << QByteArray("com\n");
        QTest::newRow("gal") << QByteArray("gal 1 1\n");
    }
    void NoMissionInProgress() {
        QFETCH(QByteArray, command);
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
        QTest::newRow("gal with one word, no mission") << QByteArray("gal 3\nstate\n");
    }
    void BadCommands() {
        QFETCH(QByteArray, commands);
        const SimRun run = RunSim({"--seed", "5"}, commands);
        QCOMPARE(run.ExitCode, 2);
        QCOMPARE(run.Err.count(u'\n'), 1);
        QVERIFY(!run.Out.contains(QStringLiteral("Step=")));
    }

    void RunsOutOfDraws() {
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
    }
    void BadArguments() {
        QFETCH(QStringList, arguments);
        const SimRun run = RunSim(arguments, "new\n");
        QCOMPARE(run.ExitCode, 2);
        QVERIFY(run.Out.isEmpty());
    }

    void DrawsOutsideTheUnitRangeAreRefused() {
        const auto file = DrawsFile({0.5, 1.0});
        QCOMPARE(RunSim({"--draws", file->fileName()}, "new\n").ExitCode, 2);
    }
};

QTEST_GUILESS_MAIN(SimDriverTest)
#include "SimDriverTest.moc"
