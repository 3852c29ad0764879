// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/types.h>

// A client of a sound server in a process of its own, forked from the test: it connects to
// address (trying again until the server listens), sends the first piece, each further
// piece when the test says so, and then leaves, or stays until it is killed. It is killed,
// if need be, and reaped when destroyed.
class RChildClient {
public:
    enum class RThen { Leaves, Stays };

    RChildClient(const QString& address, const QList<QByteArray>& pieces, RThen then);
    ~RChildClient();
    RChildClient(const RChildClient&) = delete;
    RChildClient& operator=(const RChildClient&) = delete;

    qint64 Pid() const { return Child; }
    // Waits for its word that it has sent the piece it was at.
    bool Sent(int timeoutMilliseconds);
    // Lets it send the next piece.
    void SendNext();
    void Kill();

private:
    pid_t Child = -1;
    int Word = -1; // the pipe on which it says that it has sent a piece
    int Go = -1;   // the pipe on which it is let to send the next
};
