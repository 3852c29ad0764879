#pragma once

#include <QtGlobal>

// Whether a process of this id still runs.
bool ProcessRuns(qint64 pid);
