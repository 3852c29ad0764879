#pragma once

#include <QProcess>
#include <QString>

// The X window id of the game's main window, once it shows; empty if it never does.
inline QString GameWindow(qint64 pid) {
    QProcess search;
    search.start(QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--pid",
                                             QString::number(pid), "--name", "^Quorvex"});
    search.waitForFinished(20000);
    return QString::fromLatin1(search.readAllStandardOutput()).split(u'\n').value(0);
}
