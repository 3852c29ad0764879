// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HeadlessHost.h"
#include "CareerSummary.h"
#include "MissionFiles.h"

// Plays the game's host without a window: text goes to cell grids, Yes/No questions are answered
// from a queue, and reported lines and file problems go to callbacks that may be unset. Grid maps
// a side screen to its member for both Screen and ShowMissionView, while the message grid is
// handled apart. ScreenNamed returns null for an unknown name.
RCellGrid* RHeadlessHost::ScreenNamed(const QString& name) {
    const std::map<QString, RCellGrid*> screens = {
        {QStringLiteral("alert"), &Alert},     {QStringLiteral("longrange"), &LongRange},
        {QStringLiteral("damage"), &Damage},   {QStringLiteral("status"), &Status},
        {QStringLiteral("message"), &Message}, {QStringLiteral("galaxy"), &Galaxy},
    };
    const auto found = screens.find(name);
    return found == screens.end() ? nullptr : found->second;
}

// Unused Answers and the counters stay. Later Waits therefore still count repaints made before the
// clearing.
void RHeadlessHost::ClearRecords() {
    ClosedPanels.clear();
    SoundStates.clear();
    Cues.clear();
    Questions.clear();
    Waits.clear();
}

RTextScreen& RHeadlessHost::Screen(RScreen which) {
    return Grid(which);
}

RCellGrid& RHeadlessHost::Grid(RScreen which) {
    switch (which) {
    case RScreen::Alert:
        return Alert;
    case RScreen::LongRange:
        return LongRange;
    case RScreen::Damage:
        return Damage;
    case RScreen::Status:
        return Status;
    // Galaxy leaves the switch for the final return, which also serves a value outside the listed
    // ones.
    case RScreen::Galaxy:
        break;
    }
    return Galaxy;
}

// The grids must stand in the order of the RScreen values, because ShowMissionView uses those
// values as indexes to put them back.
RMissionView RHeadlessHost::MissionView() const {
    return {{Alert.Contents(), LongRange.Contents(), Damage.Contents(), Status.Contents(),
             Galaxy.Contents()},
            Message.Contents(),
            SectorViewShown,
            SectorViewWorking,
            CrewPicture,
            MapLabel};
}

void RHeadlessHost::ShowMissionView(const RMissionView& view) {
    for (RScreen screen : {RScreen::Alert, RScreen::LongRange, RScreen::Damage, RScreen::Status,
                           RScreen::Galaxy})
        Grid(screen).Show(view.Screens[static_cast<size_t>(screen)]);
    Message.Show(view.Message);
    SectorViewShown = view.SectorViewShown;
    SectorViewWorking = view.SectorViewWorking;
    CrewPicture = view.CrewPicture;
    MapLabel = view.MapLabel;
}

// The question is recorded even when no answer is left. With Answers holding one true, the first
// question gets Yes and the second No.
bool RHeadlessHost::AskYesNo(const QString& text) {
    Questions.append(text);
    if (Answers.empty())
        return false;
    const bool answer = Answers.front();
    Answers.pop_front();
    return answer;
}

void RHeadlessHost::LineReported(const QString& text) {
    // Calling an empty std::function would throw.
    if (OnLine)
        OnLine(text);
}

void RHeadlessHost::LineShownUnlogged(const QString& text) {
    if (OnUnloggedLine)
        OnUnloggedLine(text);
}

void RHeadlessHost::SaveMissionRecords() {
    if (!Game || !Career)
        return;
    for (const QString& problem : SaveMissionFiles(*Career, *Game, QDateTime::currentDateTime())) {
        if (OnFileProblem)
            OnFileProblem(problem);
    }
}

void RHeadlessHost::ShowCareerSummary() {
    // The leading colons pick the free function; the plain name would find this method, which
    // takes no arguments.
    if (Game)
        ::ShowCareerSummary(*Game, Message);
}
