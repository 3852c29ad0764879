// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChildClient.h"

#include <QFile>

#include <cstring>
#include <ctime>

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs a socket client in a forked process and steers it over two pipes. The child connects,
// writes a piece and reports it with one byte, which Sent() reads; before each further piece it
// blocks until SendNext() writes a byte the other way.
constexpr int ConnectTries = 500;
// Ten milliseconds: 500 failed tries sleep about 5 seconds in all.
constexpr long RetryNanoseconds = 10'000'000;

bool WriteAll(int descriptor, const char* data, size_t size) {
    while (size > 0) {
        // A write may take only part: of 10 bytes with 4 written, the loop goes on with the last
        // 6.
        const ssize_t written = write(descriptor, data, size);
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// In the forked process only calls that are safe after a fork of a threaded process run.
[[noreturn]] void RunChild(const sockaddr_un& address, const QList<QByteArray>& pieces,
                           RChildClient::RThen then, int word, int go) {
    for (int tries = 0; tries < ConnectTries; ++tries) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            for (qsizetype i = 0; i < pieces.size(); ++i) {
                char next = 0;
                if (i > 0 && read(go, &next, 1) != 1)
                    _exit(1);
                const QByteArray& piece = pieces[i];
                const char sent = WriteAll(socket, piece.constData(), size_t(piece.size())) ? 1 : 0;
                WriteAll(word, &sent, 1);
            }
            if (then == RChildClient::RThen::Stays)
                for (;;)
                    pause();
            close(socket);
            // Leaves without running the exit handlers or flushing the buffers copied from the
            // test.
            _exit(0);
        }
        close(socket);
        const timespec retry{0, RetryNanoseconds};
        nanosleep(&retry, nullptr);
    }
    _exit(1);
}

} // namespace

RChildClient::RChildClient(const QString& address, const QList<QByteArray>& pieces, RThen then) {
    sockaddr_un socketAddress{};
    socketAddress.sun_family = AF_UNIX;
    // Encoded before the fork, because it allocates memory.
    const QByteArray path = QFile::encodeName(address);
    std::strncpy(socketAddress.sun_path, path.constData(), sizeof socketAddress.sun_path - 1);
    int wordEnds[2];
    int goEnds[2];
    if (pipe(wordEnds) != 0)
        return;
    if (pipe(goEnds) != 0) {
        close(wordEnds[0]);
        close(wordEnds[1]);
        return;
    }
    Child = fork();
    if (Child == 0) {
        close(wordEnds[0]);
        close(goEnds[1]);
        RunChild(socketAddress, pieces, then, wordEnds[1], goEnds[0]);
    }
    // With this copy closed, a child that dies ends the pipe, and Sent() returns false without
    // waiting out its time.
    close(wordEnds[1]);
    close(goEnds[0]);
    Word = wordEnds[0];
    Go = goEnds[1];
}

void RChildClient::SendNext() {
    const char next = 1;
    WriteAll(Go, &next, 1);
}

RChildClient::~RChildClient() {
    Kill();
    for (int end : {Word, Go})
        if (end >= 0)
            close(end);
}

bool RChildClient::Sent(int timeoutMilliseconds) {
    pollfd ready{Word, POLLIN, 0};
    char sent = 0;
    // Each successful read uses up one report, so call it once per piece.
    return Word >= 0 && poll(&ready, 1, timeoutMilliseconds) == 1 && read(Word, &sent, 1) == 1 &&
           sent == 1;
}

void RChildClient::Kill() {
    // To kill(), 0 means the caller's own process group and -1 every process it may signal.
    if (Child <= 0)
        return;
    // Until it is reaped its id stays its own, even once it has left.
    kill(Child, SIGKILL);
    waitpid(Child, nullptr, 0);
    // Once reaped, the id may go to another process; clearing it makes a second call harmless.
    Child = -1;
}
