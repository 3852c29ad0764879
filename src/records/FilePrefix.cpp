// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FilePrefix.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class RFileDescriptor {
public:
    explicit RFileDescriptor(int fd) : Fd(fd) {}
    ~RFileDescriptor() {
        if (Fd >= 0)
            ::close(Fd);
    }
    RFileDescriptor(const RFileDescriptor&) = delete;
    RFileDescriptor& operator=(const RFileDescriptor&) = delete;
    const int Fd;
};

} // namespace

RFilePrefix ReadFilePrefix(const QString& path, qint64 bound) {
    RFilePrefix read;
    // Non-blocking, so that a pipe opens at once; what was opened is then checked through
    // the open file, leaving no moment to swap the file between a check and the open.
    const RFileDescriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Fd < 0) {
        read.Missing = errno == ENOENT || errno == ENOTDIR;
        read.Failure = qt_error_string(errno);
        return read;
    }
    struct stat status {};
    if (::fstat(file.Fd, &status) != 0) {
        read.Failure = qt_error_string(errno);
        return read;
    }
    if (!S_ISREG(status.st_mode)) {
        read.Failure = QStringLiteral("it is not a regular file");
        return read;
    }
    // One byte beyond the bound tells whether the file goes on.
    char chunk[65536];
    while (read.Bytes.size() <= bound) {
        const qint64 wanted = std::min<qint64>(sizeof chunk, bound + 1 - read.Bytes.size());
        const ssize_t got = ::read(file.Fd, chunk, static_cast<size_t>(wanted));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            read.Bytes.clear();
            read.Failure = qt_error_string(errno);
            return read;
        }
        if (got == 0)
            break;
        read.Bytes.append(chunk, got);
    }
    read.CutOff = read.Bytes.size() > bound;
    if (read.CutOff)
        read.Bytes.truncate(bound);
    return read;
}
