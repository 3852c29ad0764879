// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CuePlayer.h"
#include "GameSound.h"
#include "SoundLink.h"

#include <QTemporaryDir>

// The game's sound on this desktop: cues on the default audio output, and the sound
// server as a second copy of this program, reached by a local socket in a folder that
// this game makes for itself and removes when it ends.
class RDesktopSound final : public RGameSound {
public:
    // serverProgram is the program to start as the sound server: this one, in the game.
    explicit RDesktopSound(const QString& serverProgram);
    ~RDesktopSound() override;

    RCueOutput& Cues() override { return Player; }
    void PrepareCues() override { Player.Prepare(); }
    void MuteCues(bool muted) override { Player.SetMuted(muted); }
    qint64 StartServer() override;
    bool OpenLink(qint64 serverPid) override;
    bool Poke(int state) override;
    void CloseLink() override;
    void TerminateServer(qint64 serverPid) override;

private:
    const QString ServerProgram;
    // A new folder of this game's alone, made so that no one else could have made it first.
    QTemporaryDir ConversationFolder;
    RCuePlayer Player;
    RSoundLink Link;
};
