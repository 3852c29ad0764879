// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopSound.h"
#include "ProcessRuns.h"
#include "SoundConversation.h"
#include "SoundServerRole.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <signal.h>

namespace {
constexpr int ServerStartMilliseconds = 3000;
constexpr int RetryMilliseconds = 20;
} // namespace

RDesktopSound::RDesktopSound(const QString& serverProgram)
    : ServerProgram(serverProgram),
      ConversationFolder(QDir::tempPath() + QStringLiteral("/quorvex-XXXXXX")) {}

// A server the game talked to removes its socket as it ends, which may be just as the game
// removes the folder: QDir::removeRecursively counts a file gone meanwhile as a failure and
// keeps the folder, so it is asked once more, when nothing is left to go.
RDesktopSound::~RDesktopSound() {
    Link.Close();
    if (!ConversationFolder.isValid())
        return;
    QDir folder(ConversationFolder.path());
    if (!folder.removeRecursively())
        folder.removeRecursively();
}

qint64 RDesktopSound::StartServer() {
    if (!ConversationFolder.isValid())
        return -1;
    QProcess server;
    server.setProgram(ServerProgram);
    server.setArguments({QStringLiteral("/SOUND")});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(GamePidVariable),
                       QString::number(QCoreApplication::applicationPid()));
    environment.insert(QString::fromLatin1(ConversationFolderVariable), ConversationFolder.path());
    server.setProcessEnvironment(environment);
    qint64 pid = -1;
    return server.startDetached(&pid) ? pid : -1;
}

// A server started moments ago may not listen yet: it is given a little time while it runs.
bool RDesktopSound::OpenLink(qint64 serverPid) {
    const QString address = ConversationAddress(
        ConversationFolder.path(), SoundService(ServerProgram), SoundConversation::ServerTopic);
    const QDeadlineTimer deadline(ServerStartMilliseconds);
    while (!Link.Open(address)) {
        if (serverPid <= 0 || !ProcessRuns(serverPid) || deadline.hasExpired())
            return false;
        QThread::msleep(RetryMilliseconds);
    }
    return true;
}

bool RDesktopSound::Poke(int state) {
    return Link.Poke(SoundConversation::Item, state);
}

void RDesktopSound::CloseLink() {
    Link.Close();
}

void RDesktopSound::TerminateServer(qint64 serverPid) {
    if (serverPid > 0)
        kill(static_cast<pid_t>(serverPid), SIGTERM);
}
