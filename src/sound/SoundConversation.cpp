// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundConversation.h"

#include <QFileInfo>
#include <QRegularExpression>

// Builds the socket address of a conversation and handles its messages: an item name and a decimal
// number, each ended by a null byte. RPokeReader keeps an unfinished field between calls, so a
// message may arrive in pieces, and PokedState turns the data into a number or refuses it.
QString SoundService(const QString& program) {
    return QFileInfo(program).completeBaseName();
}

QString ConversationAddress(const QString& folder, const QString& service, const QString& topic) {
    return folder + u'/' + service + u'.' + topic;
}

QByteArray PokeMessage(const QString& item, int state) {
    return item.toLatin1() + '\0' + QByteArray::number(state) + '\0';
}

std::optional<int> PokedState(const QByteArray& data) {
    // Anchored at the very end: "$" would also take a number followed by a line feed.
    static const QRegularExpression wholeNumber(
        QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]{1,10}")));
    if (!wholeNumber.match(QString::fromLatin1(data)).hasMatch())
        return std::nullopt;
    bool ok = false;
    // Ten digits can still overflow an int: 9999999999 matches the pattern, but toInt fails and
    // nothing is returned.
    const int state = data.toInt(&ok);
    return ok ? std::optional<int>(state) : std::nullopt;
}

QList<QByteArray> RPokeReader::Read(const QByteArray& bytes, const QString& item) {
    QList<QByteArray> pokes;
    for (const char byte : bytes) {
        if (byte != '\0') {
            if (Field.size() < SoundConversation::LongestField)
                Field.append(byte);
            else
                FieldTooLong = true;
            continue;
        }
        // An overlong field, name or data, voids its poke, and the next field is read as an item
        // name again.
        if (FieldTooLong) {
            ExpectingData = false;
        } else if (ExpectingData) {
            pokes.append(Field);
            ExpectingData = false;
        } else {
            ExpectingData = Field == item.toLatin1();
        }
        Field.clear();
        FieldTooLong = false;
    }
    return pokes;
}
