// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"

#include <QProcess>

// Runs one program to its end and gathers its exit code and both output streams. On a failed start
// or a timeout the result keeps its default exit code and carries only a message.
RCommandResult RunCommand(const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    RCommandResult result;
    if (!process.waitForStarted() || !process.waitForFinished(240000)) {
        process.kill();
        process.waitForFinished();
        result.Errors = (program + QStringLiteral(" did not run to its end")).toUtf8();
        return result;
    }
    // QProcess gives a meaningful exit code only after a normal exit.
    result.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.Output = process.readAllStandardOutput();
    result.Errors = process.readAllStandardError();
    return result;
}
