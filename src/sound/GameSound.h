// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CueOutput.h"

#include <QtGlobal>

// What the game window asks of sound: the cues of its own process, and the sound server
// beside it that it starts, talks to and ends.
class RGameSound {
public:
    virtual ~RGameSound() = default;

    virtual RCueOutput& Cues() = 0;
    // Readies the cues off the window's thread.
    virtual void PrepareCues() = 0;
    // Silences this process's cues, fading out and forgetting the one playing, or lets the
    // next ones sound again.
    virtual void MuteCues(bool muted) = 0;
    // Starts the sound server of this game; its process id, or -1.
    virtual qint64 StartServer() = 0;
    // Opens the conversation with the server started as serverPid (-1: none was started).
    virtual bool OpenLink(qint64 serverPid) = 0;
    // Pokes the sound state into the server's item: sent or failed.
    virtual bool Poke(int state) = 0;
    // Closes the conversation; the server then ends by itself.
    virtual void CloseLink() = 0;
    // Ends a server that was never talked to.
    virtual void TerminateServer(qint64 serverPid) = 0;
};
