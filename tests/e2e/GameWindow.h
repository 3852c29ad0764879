// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Starts the real game with home as the player's home, configuration and data folder, so
// that no record, log, remembered window place or saved mission of another test reaches it.
inline void StartGameAtHome(QProcess& game, const QTemporaryDir& home,
                            const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(".config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(".local/share"));
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(QUORVEX_GAME), arguments);
}

// The X window id of the game's main window, once it shows; empty if it never does.
inline QString GameWindow(qint64 pid) {
    QProcess search;
    search.start(QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--pid",
                                             QString::number(pid), "--name", "^Quorvex"});
    search.waitForFinished(20000);
    return QString::fromLatin1(search.readAllStandardOutput()).split(u'\n').value(0);
}
