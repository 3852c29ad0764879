// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's side of the command panels: which commands it takes, what a panel shows as
// it opens, and the one sequence of every "Enter".
#include "RQuorvex.h"
#include "TextFormat.h"

#include <cmath>

bool RQuorvex::CommandEnabled(RCommandButton button) const {
    return CommandButtonsEnabled[static_cast<std::size_t>(button)];
}

void RQuorvex::EnableCommand(RCommandButton button, bool enabled) {
    CommandButtonsEnabled[static_cast<std::size_t>(button)] = enabled;
    Host.SetCommandButtonEnabled(button, enabled);
}

// A command runs only while the game waits for one and its button can be pressed: never
// twice for one opening of a panel, never between missions.
bool RQuorvex::AcceptsCommand(RCommandButton button) const {
    return Step == Steps::WaitingForCommand && CommandEnabled(button);
}

RNavigationPanel RQuorvex::OpenNavigationPanel() {
    RNavigationPanel panel{AcceptedCourse, AcceptedWarp};
    AcceptedCourse.clear();
    AcceptedWarp.clear();
    return panel;
}

RShieldPanel RQuorvex::ShieldPanel() const {
    return {Fmt("ENERGY AVAILABLE = %6.1f", Energy + Shields),
            QString::number(static_cast<int>(std::trunc(Shields)))};
}

QString RQuorvex::PhaserPanel() const {
    QString text;
    if (DeviceDamage[Devices::Computer] < 0)
        text = QStringLiteral("COMPUTER FAILURE HAMPERS ACCURACY\n");
    return text + QStringLiteral("PHASES LOCKED ON TARGET;\n") +
           Fmt("ENERGY AVAILABLE = %6.1f", Energy);
}

QString RQuorvex::OpenTorpedoPanel() {
    const QString course = AcceptedCourse;
    AcceptedCourse.clear();
    AcceptedWarp.clear();
    return course;
}

// The sequence of every "Enter": check the typed text (a refusal is the check's own
// report), close the panel, run the command, finish the turn.
template <typename Check, typename Command>
bool RQuorvex::Enter(RCommandButton button, Check check, Command command) {
    if (!AcceptsCommand(button))
        return false;
    const auto order = check();
    if (!order)
        return false;
    Host.ClosePanel(button);
    command(*order);
    FinishCommand();
    return true;
}

bool RQuorvex::NavigationEnter(const QString& courseText, const QString& warpText) {
    return Enter(
        RCommandButton::Nav, [&] { return NavigationCommandInput(courseText, warpText); },
        [this](const RNavigationOrder& order) { Navigate(order.Course, order.Warp); });
}

bool RQuorvex::ShieldEnter(const QString& typed) {
    return Enter(
        RCommandButton::She, [&] { return ShieldCommandInput(typed); },
        [this](double units) { SetShields(units); });
}

bool RQuorvex::PhaserEnter(const QString& typed) {
    return Enter(
        RCommandButton::Pha, [&] { return PhaserCommandInput(typed); },
        [this](double units) { FirePhasers(units); });
}

bool RQuorvex::TorpedoEnter(const QString& typed) {
    return Enter(
        RCommandButton::Tor, [&] { return TorpedoCommandInput(typed); },
        [this](double course) { FireTorpedo(course); });
}
