#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// A client of a sound server in a process of its own, forked from the test: it connects to
// address (trying again until the server listens), sends bytes, and then leaves, or stays
// until it is killed. It is killed, if need be, and reaped when destroyed.
class RChildClient {
public:
    enum class RThen { Leaves, Stays };

    RChildClient(const QString& address, const QByteArray& bytes, RThen then);
    ~RChildClient();
    RChildClient(const RChildClient&) = delete;
    RChildClient& operator=(const RChildClient&) = delete;

    qint64 Pid() const { return Child; }
    // Waits for its word that it has connected and sent everything.
    bool Sent(int timeoutMilliseconds);
    void Kill();

private:
    pid_t Child = -1;
    int Word = -1; // the pipe on which it says that it has sent
};
