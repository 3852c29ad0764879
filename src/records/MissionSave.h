// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <memory>

struct RMissionSaveRead {
    QByteArray Bytes;
    bool Missing = false; // no mission was saved
    QString Problem;      // why the save cannot be read, without its name; empty when read
};

// The file of the mission in progress, saved after every command and resumed at the next
// start. One copy of the game claims it for as long as it runs; a copy that could not claim
// it leaves it alone.
class RMissionSave {
public:
    explicit RMissionSave(const QString& path);

    const QString& Path() const { return FilePath; }

    // Makes the save's folder, removes what saves cut short left there, and locks the save
    // (its name + ".lock") for this copy of the game. False when another copy holds it or
    // the lock cannot be made.
    bool Claim();

    RMissionSaveRead Read() const;
    // Replaces the save whole: a crash midway leaves the last one. Empty text, or what went
    // wrong.
    QString Write(const QByteArray& bytes) const;
    // The mission has ended: no save remains. Empty text, or what went wrong.
    QString Remove() const;
    // Renames a save that cannot be resumed to "NAME-damaged.sav" (or "-2" and on) beside it,
    // so that it is never lost and never read again. Returns the message for the player.
    QString SetAside(const QString& why) const;

private:
    QString FilePath;
    std::unique_ptr<QLockFile> Lock;
};
