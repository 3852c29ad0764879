// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// Asks an X window to close as a desktop's close button does: the WM_DELETE_WINDOW
// message of the window-manager protocol, which the program answers by closing itself.
inline bool CloseAsTheDesktopDoes(xcb_window_t window) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    const auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // Checked, so that the server has taken the message before the connection goes.
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                           reinterpret_cast<const char*>(&message)));
    const bool sent = error == nullptr;
    std::free(error);
    xcb_disconnect(connection);
    return sent;
}

// Closes the game's window as a desktop does and waits for the game to end: empty when it
// ended by itself with exit status 0, otherwise what went wrong and what the game printed.
inline QString CloseGameAsTheDesktopDoes(QProcess& game, xcb_window_t window) {
    if (!CloseAsTheDesktopDoes(window))
        return QStringLiteral("the close message could not be sent");
    if (!game.waitForFinished(20000))
        return QStringLiteral("the game did not end");
    if (game.exitStatus() != QProcess::NormalExit || game.exitCode() != 0)
        return QStringLiteral("the game ended with status %1: %2")
            .arg(game.exitCode())
            .arg(QString::fromLocal8Bit(game.readAllStandardError()));
    return QString();
}
