#pragma once

#include "HeadlessHost.h"
#include "RQuorvex.h"

#include <QString>

#include <cstdio>
#include <memory>

// Plays the game from text commands, one a line, printing every reported line.
class RSimDriver {
public:
    explicit RSimDriver(std::unique_ptr<RRandomSource> random);

    // Runs the commands of input to its end; returns the exit status: 0 done,
    // 2 a bad command, 3 the list of random draws ran out.
    int Run(std::FILE* input);

private:
    std::unique_ptr<RRandomSource> Random;
    RHeadlessHost Host;
    RQuorvex Game;
    bool MissionStarted = false;

    // Carries out one command line; false for an unknown or malformed command.
    bool Execute(const QString& line);
    bool MissionInProgress() const;

    void New();
    void Shields(const QString& typed);
    void LibraryComputer();
    bool GalacticCourse(const QString& typed);
    bool Answer(const QString& word);
    bool Screen(const QString& name);
    void State();
    void Galaxy();
    void Log();
};
