// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RQuorvex.h"
#include "SideScreens.h"
#include "TextFormat.h"

// Reports the state of the ship's devices and, while docked, offers to repair them at a cost in
// stardates. The next step is set first, so that a repair which overruns the deadline can replace
// it with the failed mission. OfferRepairs returns 0 after a repair, which makes DamageReport draw
// the list again, and 1 when there is nothing to offer or the captain refuses. With damage control
// itself broken, the list appears only once a repair has been made.
void RQuorvex::DamageReport() {
    Step = Steps::UpdateButtons;
    if (DeviceDamage[Devices::DamageControl] < 0) {
        Report(QStringLiteral("DAMAGE CONTROL REPORT NOT AVAILABLE"), Colours::White, false, false);
        Host.Screen(RScreen::Damage).Deactivate();
        if (OfferRepairs() != 0)
            return;
    }
    // A repair redraws the report, after which nothing is left to offer.
    do {
        ShowDamageReport();
    } while (OfferRepairs() != 1);
}

void RQuorvex::ShowDamageReport() {
    RTextScreen& screen = Host.Screen(RScreen::Damage);
    screen.Activate();
    screen.ClearScreen();
    std::array<QString, Devices::Count> names;
    for (int i = 0; i < Devices::Count; ++i)
        names[i] = DeviceName(i);
    for (const RScreenLine& line : DamageReportLines(names, DeviceDamage)) {
        Report(line.Text, Colours::White, false, false);
        screen.WriteLine(line.Text, line.Colour);
    }
}

int RQuorvex::OfferRepairs() {
    if (!Docked)
        return 1;
    // Summed a tenth at a time, as the estimate has always been computed.
    double time = 0;
    for (double damage : DeviceDamage)
        if (damage < 0)
            time += 0.1;
    // The exact comparison holds: time stays 0 unless a broken device has added its tenth.
    if (time == 0)
        return 1;
    time += RepairTimeExtra;
    if (time >= 1)
        time = 0.9;

    const QString standingBy =
        QStringLiteral("TECHNICIANS STANDING BY TO EFFECT REPAIRS TO YOUR SHIP;");
    const QString estimate = Fmt("ESTIMATED TIME TO REPAIR: %3.1f STARDATES", time);
    Report(QString(), Colours::White, false, true);
    Report(standingBy, Colours::White, false, true);
    Report(estimate, Colours::White, false, true);
    if (!Host.AskYesNo(standingBy + u'\n' + estimate +
                       QStringLiteral("\nWILL YOU AUTHORIZE THE REPAIR ORDER ?"))) {
        Report(QStringLiteral("NO AUTHORIZATION FOR THE REPAIR ORDER"), Colours::White, false,
               true);
        return 1;
    }

    Report(QStringLiteral("BEGIN TO REPAIR"), Colours::White, false, true);
    for (int i = 0; i < Devices::Count; ++i) {
        if (DeviceDamage[i] < 0) {
            DeviceDamage[i] = 0;
            if (i == Devices::LongRangeSensors)
                LongRangeScan();
        }
    }
    // The clock moves 0.1 beyond the estimate shown, so an estimate at the 0.9 cap costs a full
    // stardate.
    Stardate = Stardate + time + 0.1;
    if (PastDeadline())
        Step = Steps::MissionFailed;
    Report(QStringLiteral("REPAIR COMPLETED"), Colours::White, false, true);
    ShortRangeScan(0);
    return 0;
}
