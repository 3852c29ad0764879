/*
 * Compares the user id the kernel holds for the socket's peer with this process's real one; a
 * failed query counts as a different user.
 */
#include "PeerUser.h"

#include <sys/socket.h>
#include <unistd.h>

bool SameUser(qintptr socketDescriptor) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == getuid();
}
