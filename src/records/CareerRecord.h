// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CareerCounters.h"
#include "GameFolder.h"

#include <QString>

class RFolderLock;
class RQuorvex;

// The career record "record.txt" of one documents folder, shared by every copy of the
// game the user runs. A copy adds each mission to the record as it stands on disk, under
// the folder's lock, so that no copy undoes what another added.
class RCareerRecord {
public:
    // documentsFolder ends in "/"; empty for the current folder. lockWait: how long to wait
    // for another copy of the game to finish with the folder.
    explicit RCareerRecord(const QString& documentsFolder,
                           std::chrono::milliseconds lockWait = RGameFolder().LockWait);

    // Start-up, before the window first paints: sets the game's counters from the record as
    // it stands (all 0 without one), read without the folder's lock. Taking the lock writes
    // the lock file through to the disk, which the first picture need not wait for: Load
    // follows once it has painted.
    void ReadCounters(RQuorvex& game);

    // Start-up, once the window has painted: removes what saves cut short left behind
    // (under the folder's lock, waiting for another copy's save), and sets the game's counters
    // from the record (all 0 without one). A damaged record is kept under a new name
    // beside it and replaced at once by the counters read before the damage, the rest 0.
    // Returns the message for the player (which file, which line, what, and the name the
    // damaged file was kept under), or empty text.
    QString Load(RQuorvex& game);

    // Mission end: adds what this mission changed in the game's counters to the record as
    // it stands on disk; the game's counters become the result, the career of every copy.
    // Returns empty text, or what the player should know (what went wrong, or a damaged
    // record as Load tells it). A mission the record did not take leaves the game's
    // counters as they were, and the next mission end adds it too.
    QString AddMission(RQuorvex& game);

    const RGameFolder& Folder() const { return GameFolder; }
    QString Path() const;

private:
    RGameFolder GameFolder;
    // The counters as this copy of the game last read or wrote them.
    RCareerCounters Known{};

    struct ROnDisk;
    ROnDisk ReadRecord(const RFolderLock& lock) const;
};
