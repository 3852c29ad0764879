// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CellGrid.h"
#include "GameHost.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>

class RCareerRecord;
class RQuorvex;

// Stands in for the main window when the game runs without one: the six screens as
// plain cell grids of the window's sizes, and a record of everything else asked.
class RHeadlessHost final : public RGameHost {
public:
    RCellGrid Alert{30, 1};
    RCellGrid LongRange{20, 11};
    RCellGrid Damage{40, 12};
    RCellGrid Status{20, 15};
    RCellGrid Message{56, 20};
    RCellGrid Galaxy{39, 27};

    bool SectorViewShown = false;
    bool SectorViewWorking = true;
    std::map<RCommandButton, bool> ButtonEnabled;
    // The command panels closed by an "Enter", in order.
    QList<RCommandButton> ClosedPanels;
    bool NavGlyphDamaged = false;
    bool BetweenMissionButtonsShown = true;
    QString MapLabel;
    int SoundLinks = 0;
    QList<int> SoundStates;
    QList<int> Cues;
    int CrewPicture = -1; // the crew member last shown, -1 for none
    // Answers to the coming Yes/No questions, in order; an empty queue answers No.
    std::deque<bool> Answers;
    QStringList Questions;
    int SectorViewRepaints = 0;
    int RatingWindowsShown = 0;
    // Every wait of an animation in order, with the count of sector-view repaints made before it.
    QList<std::pair<int, int>> Waits;
    // The game whose records the mission end saves and whose career summary it shows.
    RQuorvex* Game = nullptr;
    // The career record the mission end adds to; without it the game writes no files here.
    RCareerRecord* Career = nullptr;
    // Every reported line as it is reported, and every line shown without being logged.
    std::function<void(const QString&)> OnLine;
    std::function<void(const QString&)> OnUnloggedLine;
    // What went wrong with the mission end's files.
    std::function<void(const QString&)> OnFileProblem;

    // Forgets what was asked so far (panels, sounds, questions, waits), so that a long
    // run keeps no more than the screens.
    void ClearRecords();

    // The screen of a name: alert, longrange, damage, status, message or galaxy.
    RCellGrid* ScreenNamed(const QString& name);
    // The grid of a side screen.
    RCellGrid& Grid(RScreen which);

    RTextScreen& Screen(RScreen which) override;
    void SetSectorViewShown(bool shown) override { SectorViewShown = shown; }
    void ActivateSectorView() override { SectorViewWorking = true; }
    void DeactivateSectorView() override { SectorViewWorking = false; }
    void SetCommandButtonEnabled(RCommandButton button, bool enabled) override {
        ButtonEnabled[button] = enabled;
    }
    void ClosePanel(RCommandButton panel) override { ClosedPanels.append(panel); }
    void SetNavGlyphDamaged(bool damaged) override { NavGlyphDamaged = damaged; }
    void ShowBetweenMissionButtons(bool shown) override { BetweenMissionButtonsShown = shown; }
    void SetMapLabel(const QString& caption) override { MapLabel = caption; }
    void LinkSoundServer() override { ++SoundLinks; }
    void SendSoundState(int state) override { SoundStates.append(state); }
    void PlayCue(int cue) override { Cues.append(cue); }
    void ShowCrewPicture(int crew) override { CrewPicture = crew; }
    void RepaintSectorView() override { ++SectorViewRepaints; }
    void Wait(int milliseconds) override { Waits.append({milliseconds, SectorViewRepaints}); }
    void LineShownUnlogged(const QString& text) override;
    void SaveMissionRecords() override;
    void ShowRatingWindow() override { ++RatingWindowsShown; }
    void ShowCareerSummary() override;
    bool AskYesNo(const QString& text) override;
    void LineReported(const QString& text) override;
    RMissionView MissionView() const override;
    void ShowMissionView(const RMissionView& view) override;
};
