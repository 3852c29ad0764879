// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"
#include "TForm5.h"

// The rating and log of the won mission, until the player clicks the window away. The
// player's mute key and button work over it, the rating music being long.
void TForm1::ShowRatingWindow() {
    TForm5 window(*Game, Sound.Cues(), *this);
    window.LetThrough(*SoundButton);
    window.exec();
}
