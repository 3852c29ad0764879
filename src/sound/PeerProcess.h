#pragma once

#include <QtGlobal>

// The id of the process at the other end of a connected local socket, as it was when it
// connected; -1 if it cannot be told.
qint64 PeerProcess(qintptr socketDescriptor);
