// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundServerRole.h"
#include "CuePlayer.h"
#include "ProcessRuns.h"
#include "SoundServer.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

// How often the server looks whether its game still runs, and whether it still listens.
constexpr int WatchMilliseconds = 500;

} // namespace

int RunSoundServer(QCoreApplication& application) {
    bool ok = false;
    const qint64 game = qEnvironmentVariable(GamePidVariable).toLongLong(&ok);
    const QString folder = qEnvironmentVariable(ConversationFolderVariable);
    if (!ok || game <= 0 || folder.isEmpty()) {
        std::fprintf(stderr, "quorvex: the sound server runs only beside a game that starts it\n");
        return 2;
    }
    RCuePlayer player;
    RSoundServer server(player);
    if (!server.Listen(folder, SoundService(application.applicationFilePath()), game)) {
        std::fprintf(stderr, "quorvex: the sound server cannot listen\n");
        return 1;
    }
    // The stream is open by the time the first loop starts, so that it starts cleanly.
    player.Prepare();
    QObject::connect(&server, &RSoundServer::SoundServerClose, &application,
                     &QCoreApplication::quit);
    // A game that was killed never closes its conversation: its server goes with it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &application, [&application, &server, game] {
        if (ProcessRuns(game))
            server.KeepListening();
        else
            application.quit();
    });
    watch.start(WatchMilliseconds);
    return application.exec();
}
