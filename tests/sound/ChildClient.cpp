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

constexpr int ConnectTries = 500;
constexpr long RetryNanoseconds = 10'000'000;

bool WriteAll(int descriptor, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = write(descriptor, data, size);
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// In the forked process only calls that are safe after a fork of a threaded process run.
[[noreturn]] void RunChild(const sockaddr_un& address, const QByteArray& bytes,
                           RChildClient::RThen then, int word) {
    for (int tries = 0; tries < ConnectTries; ++tries) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            const char sent = WriteAll(socket, bytes.constData(), size_t(bytes.size())) ? 1 : 0;
            WriteAll(word, &sent, 1);
            if (then == RChildClient::RThen::Stays)
                for (;;)
                    pause();
            close(socket);
            _exit(0);
        }
        close(socket);
        const timespec retry{0, RetryNanoseconds};
        nanosleep(&retry, nullptr);
    }
    _exit(1);
}

} // namespace

RChildClient::RChildClient(const QString& address, const QByteArray& bytes, RThen then) {
    sockaddr_un socketAddress{};
    socketAddress.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(address);
    std::strncpy(socketAddress.sun_path, path.constData(), sizeof socketAddress.sun_path - 1);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return;
    Child = fork();
    if (Child == 0) {
        close(pipeEnds[0]);
        RunChild(socketAddress, bytes, then, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    Word = pipeEnds[0];
}

RChildClient::~RChildClient() {
    Kill();
    if (Word >= 0)
        close(Word);
}

bool RChildClient::Sent(int timeoutMilliseconds) {
    pollfd ready{Word, POLLIN, 0};
    char sent = 0;
    return Word >= 0 && poll(&ready, 1, timeoutMilliseconds) == 1 && read(Word, &sent, 1) == 1 &&
           sent == 1;
}

void RChildClient::Kill() {
    if (Child <= 0)
        return;
    // Until it is reaped its id stays its own, even once it has left.
    kill(Child, SIGKILL);
    waitpid(Child, nullptr, 0);
    Child = -1;
}
