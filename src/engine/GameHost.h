// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameCodes.h"
#include "MissionView.h"
#include "SoundCues.h"
#include "TextScreen.h"

#include <QString>

enum class RCommandButton { Nav, She, Pha, Tor, Com };
// The character-cell screens beside the message screen.
enum class RScreen { Alert, LongRange, Damage, Status, Galaxy };

// Everything the game asks of the window around it. The main window implements it;
// the headless driver and the tests stand in for it.
class RGameHost {
public:
    virtual ~RGameHost() = default;

    virtual RTextScreen& Screen(RScreen which) = 0;

    // The sector view draws the sector codes only while shown; out of order it is hatched.
    virtual void SetSectorViewShown(bool shown) = 0;
    virtual void ActivateSectorView() = 0;
    virtual void DeactivateSectorView() = 0;

    virtual void SetCommandButtonEnabled(RCommandButton button, bool enabled) = 0;
    // An "Enter" that passed its checks closes its command panel before the command runs.
    virtual void ClosePanel(RCommandButton panel) = 0;
    virtual void SetNavGlyphDamaged(bool damaged) = 0;
    // "New Mission" and "Explain Instructions" show only between missions.
    virtual void ShowBetweenMissionButtons(bool shown) = 0;
    // The region-name map beside the bottom panel.
    virtual void SetMapLabel(const QString& caption) = 0;

    // Opens the link to the sound server the first time a mission starts.
    virtual void LinkSoundServer() = 0;
    // -1 silence, 0 condition red, 1 any other condition.
    virtual void SendSoundState(int state) = 0;

    // A sound effect of the game process, by its number (one of Cues).
    virtual void PlayCue(int cue) = 0;
    // The portrait of the crew member who reports (one of Crew) in the crew picture box.
    virtual void ShowCrewPicture(int crew) = 0;

    // Animations: the sector view repainted at once, and a wait (one of AnimationWaits) that
    // keeps the window painted.
    virtual void RepaintSectorView() = 0;
    virtual void Wait(int milliseconds) = 0;

    // A line shown on the message screen without entering the captain's log.
    virtual void LineShownUnlogged(const QString& text) = 0;

    // The mission end's files: the career record, then the captain's log of the mission.
    virtual void SaveMissionRecords() = 0;
    // After a win: the rating window over the window, until the player closes it.
    virtual void ShowRatingWindow() = 0;
    // The career summary on the message screen.
    virtual void ShowCareerSummary() = 0;

    // A modal Yes/No question; true for Yes.
    virtual bool AskYesNo(const QString& text) = 0;

    // Every line of the captain's log as it is reported, shown or not.
    virtual void LineReported(const QString& text) = 0;

    // What the window shows of the mission, to be saved with it, and shown again when the
    // mission resumes.
    virtual RMissionView MissionView() const = 0;
    virtual void ShowMissionView(const RMissionView& view) = 0;
};
