// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameSound.h"

#include <QList>

// Stands in for the game's sound in window tests: no process, no audio device; it
// remembers what the window asked and answers as the test says.
class RRecordingSound final : public RGameSound, public RCueOutput {
public:
    static constexpr qint64 ServerPid = 4242;
    static constexpr int Stopped = 0;

    bool ServerStarts = true;
    bool Answers = true; // whether the server answers the link and takes the pokes
    int DyingPokes = 0;  // how many of the next pokes fail, as to a server that has died
    QList<int> Played;   // every cue played, looped or purged, and Stopped, in order
    int ServerStarted = 0;
    int LinksOpened = 0;
    QList<int> Pokes;
    bool LinkClosed = false;
    QList<qint64> Terminated;
    bool CuesMuted = false;

    RCueOutput& Cues() override { return *this; }
    void PrepareCues() override {}
    void MuteCues(bool muted) override { CuesMuted = muted; }
    qint64 StartServer() override {
        ++ServerStarted;
        return ServerStarts ? ServerPid : -1;
    }
    bool OpenLink(qint64) override {
        ++LinksOpened;
        return Answers;
    }
    bool Poke(int state) override {
        Pokes.append(state);
        if (DyingPokes > 0) {
            --DyingPokes;
            return false;
        }
        return Answers;
    }
    void CloseLink() override { LinkClosed = true; }
    void TerminateServer(qint64 pid) override { Terminated.append(pid); }
    void Play(int cue) override { Played.append(cue); }
    void Loop(int cue) override { Played.append(cue); }
    void Purge(int cue) override { Played.append(cue); }
    void Stop() override { Played.append(Stopped); }
};
