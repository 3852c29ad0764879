// Plays a whole mission in the real game with the keyboard alone: the galaxy of seed 167,
// won with fourteen commands, each typed into the panel its key opens.
#include "GameWindow.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One command: the key that opens its panel and what is typed into the panel's boxes,
// Tab between two boxes.
struct Command {
    const char* Key;
    QStringList Boxes;
};

const Command WinningCommands[] = {
    {"alt+n", {"4.00", "0.88"}}, {"alt+s", {"1200"}},         {"alt+t", {"1.500"}},
    {"alt+n", {"4.09", "1.38"}}, {"alt+t", {"6.667"}},        {"alt+p", {"353"}},
    {"alt+n", {"3.00", "1.75"}}, {"alt+t", {"2.000"}},        {"alt+n", {"6.26", "4.38"}},
    {"alt+t", {"3.000"}},        {"alt+n", {"7.44", "2.00"}}, {"alt+t", {"5.000"}},
    {"alt+t", {"4.500"}},        {"alt+t", {"4.167"}},
};

void Xdotool(const QStringList& arguments) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

} // namespace

class KeyboardMissionEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void AWholeMissionWithTheKeyboardAlone() {
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
        QProcess game;
        StartGameAtHome(game, home, {"--seed", "167"});
        QVERIFY(game.waitForStarted());
        const QString window = GameWindow(game.processId());
        QVERIFY(!window.isEmpty());
        Xdotool({"windowfocus", "--sync", window});

        Xdotool({"key", "ctrl+n", "sleep", "1"});
        for (const Command& command : WinningCommands) {
            // The panel takes the keys in its first box, its text selected, as it starts to
            // slide open: the player types at once, and presses Return once it is open.
            Xdotool({"key", command.Key});
            Xdotool({"type", "--delay", "60", command.Boxes.join(u'\t')});
            // The turn plays its animations before the next command.
            Xdotool({"sleep", "1.2", "key", "Return", "sleep", "3"});
        }

        // The win is saved as a log named after its rating, 1400.
        const QDir records(home.filePath("Documents/Quorvex"));
        QTRY_COMPARE_WITH_TIMEOUT(records.entryList({"*_1400.txt"}).size(), 1, 10000);
        game.kill();
        game.waitForFinished();
    }
};

QTEST_MAIN(KeyboardMissionEndToEndTest)
#include "KeyboardMissionEndToEndTest.moc"
