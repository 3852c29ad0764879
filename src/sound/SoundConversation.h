// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The conversation between the game and its sound server: the game pokes its sound
// state, a whole number as text, into the server's item. A poke travels as the item's
// name and the data, each ended by a zero byte.
namespace SoundConversation {
// The topic the server answers to, and the one the game's own conversation takes instead.
inline const QString ServerTopic = QStringLiteral("SoundServer");
inline const QString GameTopic = QStringLiteral("NormalProcess");
inline const QString Item = QStringLiteral("DdeServerItem1");
// Names and data longer than this are no part of a poke.
constexpr qsizetype LongestField = 64;
} // namespace SoundConversation

// The service: the file name of the program, given by its path, without folder and
// extension; the game names the copy of itself that it starts as the server.
QString SoundService(const QString& program);

// Where the server of (service, topic) listens: a socket in folder, a folder that the game
// made for itself alone, so that each game has its own server and no other user can
// reach it or take its place.
QString ConversationAddress(const QString& folder, const QString& service, const QString& topic);

QByteArray PokeMessage(const QString& item, int state);

// The state a poke's data holds: a decimal whole number, nothing else.
std::optional<int> PokedState(const QByteArray& data);

// Takes the pokes out of the bytes a client sends, whatever else it sends: a field too
// long to be part of a poke is dropped, and a name other than the item skipped, so that
// the next good poke is read again.
class RPokeReader {
public:
    // Adds bytes and returns the data of every poke of item they complete.
    QList<QByteArray> Read(const QByteArray& bytes, const QString& item);

private:
    QByteArray Field;
    bool FieldTooLong = false;
    bool ExpectingData = false;
};
