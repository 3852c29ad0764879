// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

// What an X11 desktop makes of a window, asked of the X server as a dock or a test would.
namespace X11Desktop {

using Connection = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;
template <typename Reply> using Owned = std::unique_ptr<Reply, void (*)(void*)>;

inline Connection Connect() {
    return Connection(xcb_connect(nullptr, nullptr), xcb_disconnect);
}

inline xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                              nullptr),
        free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

inline QString AtomName(xcb_connection_t* connection, xcb_atom_t atom) {
    const Owned<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr), free);
    if (!reply)
        return QString();
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                               xcb_get_atom_name_name_length(reply.get()));
}

inline QByteArray Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                           xcb_atom_t type) {
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr),
        free);
    if (!reply)
        return QByteArray();
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// The whole screen, as the root window covers it.
inline QRect ScreenRect() {
    const Connection connection = Connect();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
    return {0, 0, screen->width_in_pixels, screen->height_in_pixels};
}

// The window's own area, without the frame, as a rectangle on the screen.
inline QRect ClientOnScreen(xcb_window_t window) {
    const Connection connection = Connect();
    const Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection.get(), xcb_get_geometry(connection.get(), window),
                               nullptr),
        free);
    if (!geometry)
        return {};
    const Owned<xcb_translate_coordinates_reply_t> corner(
        xcb_translate_coordinates_reply(
            connection.get(),
            xcb_translate_coordinates(connection.get(), window, geometry->root, 0, 0), nullptr),
        free);
    if (!corner)
        return {};
    return {corner->dst_x, corner->dst_y, geometry->width, geometry->height};
}

// The window with the desktop's frame around it, as a rectangle on the screen, from the
// frame's extents the desktop gives (_NET_FRAME_EXTENTS): the frame's own window may be
// larger, with borders that cannot be seen. Empty while the desktop has not framed it.
inline QRect FrameOnScreen(xcb_window_t window) {
    const Connection connection = Connect();
    const QByteArray extents = Property(
        connection.get(), window, Atom(connection.get(), "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (extents.size() != 16)
        return {};
    quint32 leftRightTopBottom[4];
    std::memcpy(leftRightTopBottom, extents.constData(), sizeof leftRightTopBottom);
    const auto [left, right, top, bottom] = leftRightTopBottom;
    return ClientOnScreen(window).marginsAdded(
        QMargins(int(left), int(top), int(right), int(bottom)));
}

// The states the desktop gives the window (_NET_WM_STATE), by name without the prefix:
// "FULLSCREEN", "MAXIMIZED_VERT", ...
inline QStringList WindowStates(xcb_window_t window) {
    const Connection connection = Connect();
    const QByteArray atoms =
        Property(connection.get(), window, Atom(connection.get(), "_NET_WM_STATE"), XCB_ATOM_ATOM);
    QStringList states;
    for (qsizetype at = 0; at + 4 <= atoms.size(); at += 4) {
        xcb_atom_t atom;
        std::memcpy(&atom, atoms.constData() + at, 4);
        states.append(AtomName(connection.get(), atom).remove(QStringLiteral("_NET_WM_STATE_")));
    }
    return states;
}

// Asks the desktop to maximize the window both ways, or to restore it, as its title bar's
// button does.
inline bool AskToMaximize(xcb_window_t window, bool maximized) {
    const Connection connection = Connect();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(connection.get(), "_NET_WM_STATE");
    message.data.data32[0] = maximized ? 1 : 0;
    message.data.data32[1] = Atom(connection.get(), "_NET_WM_STATE_MAXIMIZED_VERT");
    message.data.data32[2] = Atom(connection.get(), "_NET_WM_STATE_MAXIMIZED_HORZ");
    message.data.data32[3] = 1; // from an application
    const Owned<xcb_generic_error_t> error(
        xcb_request_check(connection.get(),
                          xcb_send_event_checked(connection.get(), 0, screen->root,
                                                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                                                     XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                                 reinterpret_cast<const char*>(&message))),
        free);
    return !error;
}

// The window's class, the second part of WM_CLASS, by which docks and task bars find the
// program's desktop entry.
inline QString WindowClass(xcb_window_t window) {
    const Connection connection = Connect();
    const QByteArray instanceAndClass =
        Property(connection.get(), window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
    return QString::fromLatin1(instanceAndClass.split('\0').value(1));
}

} // namespace X11Desktop
