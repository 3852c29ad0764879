// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CareerRecord.h"
#include "HeadlessHost.h"
#include "RQuorvex.h"

#include <QString>

#include <cstdio>
#include <memory>

// Plays the game from text commands, one a line, printing every reported line.
class RSimDriver {
public:
    // With a documents folder the driver loads the career record from it, as the game
    // does at start-up, and the mission end writes its files there; without one it
    // writes no files.
    RSimDriver(std::unique_ptr<RRandomSource> random, const QString& documentsFolder);

    // Runs the commands of input to its end; returns the exit status: 0 done,
    // 2 a bad command, 3 the list of random draws ran out.
    int Run(std::FILE* input);

    // The stand-in window, for a look at what it keeps.
    const RHeadlessHost& Window() const { return Host; }

private:
    std::unique_ptr<RRandomSource> Random;
    RHeadlessHost Host;
    RQuorvex Game;
    std::unique_ptr<RCareerRecord> Career; // with a documents folder only
    bool MissionStarted = false;

    // Carries out one command line; false for an unknown or malformed command.
    bool Execute(const QString& line);
    // True while no mission runs: before the first, and after each mission end.
    bool BetweenMissions() const;
    // Whether a mission runs; complains if not.
    bool MissionInProgress() const;
    bool ButtonEnabled(RCommandButton button);

    void New();
    void Debug();
    void Abandon();
    void Shields(const QString& typed);
    bool Navigation(const QString& typed);
    void Phasers(const QString& typed);
    void Torpedo(const QString& typed);
    void LibraryComputer();
    bool GalacticCourse(const QString& typed);
    bool Answer(const QString& word);
    bool Screen(const QString& name);
    void State();
    void Galaxy();
    void Log();
    bool LoadLog(const QString& path);
    bool Save(const QString& path);
    bool Resume(const QString& path);
};
