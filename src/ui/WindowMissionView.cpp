// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window shows of a mission, for a saved mission and for its resumption.
#include "CrewPicture.h"
#include "SectorView.h"
#include "TForm1.h"

// MissionView gathers what the screens, the sector view, the crew picture and the map label hold,
// and ShowMissionView puts it all back. The five side screens are kept by position, without names,
// so both lists must give them in the same order.
RMissionView TForm1::MissionView() const {
    return {{AlertScreen->Grid.Contents(), LongRangeScreen->Grid.Contents(),
             DamageScreen->Grid.Contents(), StatusScreen->Grid.Contents(),
             GalaxyScreen->Grid.Contents()},
            MessageScreen->Grid.Contents(),
            PaintBox1->Shown,
            PaintBox1->Working,
            PaintBox2->ShownCrewMember(),
            Label18->text()};
}

void TForm1::ShowMissionView(const RMissionView& view) {
    RQVScreen* const screens[] = {AlertScreen, LongRangeScreen, DamageScreen, StatusScreen,
                                  GalaxyScreen};
    for (size_t i = 0; i < std::size(screens); ++i)
        screens[i]->Grid.Show(view.Screens[i]);
    MessageScreen->Grid.Show(view.Message);
    PaintBox1->Shown = view.SectorViewShown;
    if (view.SectorViewWorking)
        PaintBox1->ActivateSectorView();
    else
        PaintBox1->DeactivateSectorView();
    // A negative number leaves the crew picture as it is.
    if (view.CrewPicture >= 0)
        PaintBox2->ShowCrewMember(view.CrewPicture);
    // The label goes back as the text it showed, not worked out again.
    Label18->setText(view.MapLabel);
}
