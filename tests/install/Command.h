// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What a finished command left behind; exit code -1 when it crashed, could not start or
// did not end within four minutes (then Errors says so).
struct RCommandResult {
    int ExitCode = -1;
    QByteArray Output;
    QByteArray Errors;
};

RCommandResult RunCommand(const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& environment =
                              QProcessEnvironment::systemEnvironment());
