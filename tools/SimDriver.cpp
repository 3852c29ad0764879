// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SimDriver.h"
#include "CareerRecord.h"
#include "CareerSummary.h"
#include "LoadLogFile.h"
#include "LogFileFormat.h"
#include "MissionSave.h"
#include "TextFormat.h"

namespace {

void Print(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

// A caption as the window shows it: one printed line per line of the caption.
void PrintCaption(const QString& caption) {
    for (const QString& line : caption.split(u'\n'))
        Print(line);
}

void Complain(const QString& message) {
    std::fflush(stdout);
    std::fputs(message.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

// Reads one line of any length, without its line end; false at the end of input.
bool ReadLine(std::FILE* input, QByteArray& line) {
    line.clear();
    int c;
    while ((c = std::fgetc(input)) != EOF && c != '\n')
        line.append(static_cast<char>(c));
    if (line.endsWith('\r'))
        line.chop(1);
    return c != EOF || !line.isEmpty();
}

} // namespace

RSimDriver::RSimDriver(std::unique_ptr<RRandomSource> random, const QString& documentsFolder)
    : Random(std::move(random)), Game(&Host.Message, Host, *Random) {
    Host.OnLine = Print;
    Host.Game = &Game;
    Host.OnFileProblem = Complain;
    if (!documentsFolder.isEmpty()) {
        Game.DocumentsFolder =
            documentsFolder.endsWith(u'/') ? documentsFolder : documentsFolder + u'/';
        Career = std::make_unique<RCareerRecord>(Game.DocumentsFolder);
        Host.Career = Career.get();
        // A damaged record is no reason to stop playing, as in the game.
        if (const QString problem = Career->Load(Game); !problem.isEmpty())
            Complain(problem);
    }
    ShowCareerSummary(Game, Host.Message);
    // A crew report the window shows only on the message screen, without its blank line.
    Host.OnUnloggedLine = [](const QString& line) {
        if (!line.isEmpty())
            Print(line);
    };
}

int RSimDriver::Run(std::FILE* input) {
    QByteArray line;
    try {
        while (ReadLine(input, line)) {
            const QString command = QString::fromUtf8(line);
            if (command.trimmed().isEmpty() || command.startsWith(u'#'))
                continue;
            if (!Execute(command)) {
                Complain(QStringLiteral("bad command: ") + command);
                return 2;
            }
            Host.ClearRecords();
        }
    } catch (const ROutOfDraws& outOfDraws) {
        Complain(QString::fromUtf8(outOfDraws.what()));
        return 3;
    }
    std::fflush(stdout);
    return 0;
}

bool RSimDriver::Execute(const QString& line) {
    const qsizetype blank = line.indexOf(u' ');
    const QString word = blank < 0 ? line : line.left(blank);
    const QString rest = blank < 0 ? QString() : line.mid(blank + 1);

    if (word == u"she") {
        Shields(rest);
        return true;
    }
    if (word == u"pha") {
        Phasers(rest);
        return true;
    }
    if (word == u"tor") {
        Torpedo(rest);
        return true;
    }
    if (word == u"nav")
        return Navigation(rest);
    if (word == u"gal")
        return GalacticCourse(rest);
    if (word == u"answer")
        return Answer(rest);
    if (word == u"screen")
        return Screen(rest);
    if (word == u"loadlog")
        return LoadLog(rest);
    if (word == u"save")
        return Save(rest);
    if (word == u"resume")
        return Resume(rest);
    if (!rest.isEmpty())
        return false;
    if (word == u"new")
        New();
    else if (word == u"debug")
        Debug();
    else if (word == u"abandon")
        Abandon();
    else if (word == u"com")
        LibraryComputer();
    else if (word == u"state")
        State();
    else if (word == u"galaxy")
        Galaxy();
    else if (word == u"log")
        Log();
    else
        return false;
    return true;
}

bool RSimDriver::BetweenMissions() const {
    return !MissionStarted || Game.Step < 0;
}

bool RSimDriver::MissionInProgress() const {
    if (!BetweenMissions())
        return true;
    Complain(QStringLiteral("no mission in progress"));
    return false;
}

void RSimDriver::New() {
    Game.NewMission();
    MissionStarted = true;
}

// The hidden "Debug" button: the mission is won at once.
void RSimDriver::Debug() {
    if (MissionInProgress())
        Game.Debug();
}

// The player leaves the mission, as the window's "Abandon this mission?" answered yes.
void RSimDriver::Abandon() {
    if (MissionInProgress())
        Game.AbandonMission();
}

// A command whose button the window has disabled is refused, as the window refuses the
// click, and changes nothing.
bool RSimDriver::ButtonEnabled(RCommandButton button) {
    if (!MissionInProgress())
        return false;
    if (Game.CommandEnabled(button))
        return true;
    static const char* const names[] = {"NAV", "SHE", "PHA", "TOR", "COM"};
    Complain(QStringLiteral("refused: the %1 button is disabled")
                 .arg(QString::fromLatin1(names[static_cast<int>(button)])));
    return false;
}

void RSimDriver::Shields(const QString& typed) {
    if (ButtonEnabled(RCommandButton::She))
        Game.ShieldEnter(typed);
}

// The navigation panel's "Enter" with the course and the warp factor typed as two words.
bool RSimDriver::Navigation(const QString& typed) {
    const QStringList words = typed.split(u' ', Qt::SkipEmptyParts);
    if (words.size() != 2)
        return false;
    if (ButtonEnabled(RCommandButton::Nav))
        Game.NavigationEnter(words[0], words[1]);
    return true;
}

// The PHA button, then the phaser panel's "Enter" with the text as typed.
void RSimDriver::Phasers(const QString& typed) {
    if (ButtonEnabled(RCommandButton::Pha) && Game.PhaserPanelOpens())
        Game.PhaserEnter(typed);
}

void RSimDriver::Torpedo(const QString& typed) {
    if (ButtonEnabled(RCommandButton::Tor))
        Game.TorpedoEnter(typed);
}

void RSimDriver::LibraryComputer() {
    if (!ButtonEnabled(RCommandButton::Com))
        return;
    Game.ShowGalacticRecord();
    const RLibraryComputerPages pages = Game.LibraryComputerPages();
    PrintCaption(pages.StatusReport);
    for (const QString& row : pages.TorpedoRows)
        Print(row);
    if (pages.TorpedoRows.isEmpty())
        PrintCaption(pages.NoEnemiesReport);
    PrintCaption(pages.StarbaseNavigation);
}

// The NAV page's "ACC" with the final quadrant typed as two words.
bool RSimDriver::GalacticCourse(const QString& typed) {
    const QStringList words = typed.split(u' ', Qt::SkipEmptyParts);
    if (words.size() != 2)
        return false;
    if (ButtonEnabled(RCommandButton::Com))
        PrintCaption(Game.AcceptGalacticCourse(words[0], words[1]));
    return true;
}

bool RSimDriver::Answer(const QString& word) {
    if (word != u"yes" && word != u"no")
        return false;
    Host.Answers.push_back(word == u"yes");
    return true;
}

bool RSimDriver::Screen(const QString& name) {
    const RCellGrid* screen = Host.ScreenNamed(name);
    if (!screen)
        return false;
    for (int row = 0; row < screen->Rows; ++row)
        Print(screen->RowText(row));
    return true;
}

void RSimDriver::State() {
    Print(Fmt("Step=%d", Game.Step));
    Print(Fmt("Stardate=%.6f", Game.Stardate));
    Print(Fmt("Energy=%.6f", Game.Energy));
    Print(Fmt("Shields=%.6f", Game.Shields));
    Print(Fmt("Torpedoes=%d", Game.Torpedoes));
    Print(Fmt("QuadrantRow=%d", Game.QuadrantRow));
    Print(Fmt("QuadrantCol=%d", Game.QuadrantCol));
    Print(Fmt("SectorRow=%d", Game.SectorRow));
    Print(Fmt("SectorCol=%d", Game.SectorCol));
    Print(Fmt("GressiksLeft=%d", Game.GressiksLeft));
    Print(Fmt("StarbasesLeft=%d", Game.StarbasesLeft));
    Print(Fmt("Docked=%d", Game.Docked));
    Print(QStringLiteral("Condition=") + Game.Condition);
    for (int i = 0; i < Devices::Count; ++i)
        Print(Fmt("DeviceDamage[%d]=%.6f", i, Game.DeviceDamage[i]));
}

void RSimDriver::Galaxy() {
    for (const auto& row : Game.Galaxy) {
        QStringList codes;
        for (int code : row)
            codes.append(Fmt("%03d", code));
        Print(codes.join(u' '));
    }
}

void RSimDriver::Log() {
    const QByteArray body = LogFileBody(Game.Log);
    std::fwrite(body.constData(), 1, static_cast<size_t>(body.size()), stdout);
}

// The total log book's "OK" on a file: only between missions, as the "LOG" button offers
// it only then. A damaged file is reported as the window reports it, and the log holds
// what was read before the damage.
bool RSimDriver::LoadLog(const QString& path) {
    if (path.isEmpty())
        return false;
    if (!BetweenMissions()) {
        Complain(QStringLiteral("refused: a mission is in progress"));
        return true;
    }
    if (const QString problem = LoadLogFile(Game.Log, path); !problem.isEmpty())
        Complain(problem);
    Log();
    return true;
}

// The window's save after a command: only while a mission waits for one.
bool RSimDriver::Save(const QString& path) {
    if (path.isEmpty())
        return false;
    const QByteArray bytes = Game.SavedMission();
    if (bytes.isEmpty()) {
        Complain(QStringLiteral("refused: no mission waits for a command"));
        return true;
    }
    if (const QString problem = RMissionSave(path).Write(bytes); !problem.isEmpty())
        Complain(problem);
    return true;
}

// The window's start with a saved mission. A save that cannot be resumed leaves the game
// as it was, and play goes on.
bool RSimDriver::Resume(const QString& path) {
    if (path.isEmpty())
        return false;
    const RMissionSaveRead read = RMissionSave(path).Read();
    QString problem = read.Problem;
    if (problem.isEmpty())
        problem = Game.ResumeSavedMission(read.Bytes);
    if (!problem.isEmpty()) {
        Complain(QStringLiteral("cannot resume: ") + problem);
        return true;
    }
    MissionStarted = true;
    return true;
}
