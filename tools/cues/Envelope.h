// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The loudness of a note over time: up to full in `attack` seconds, down to `sustain` in
// `decay` seconds while the note is held, then to silence in `release` seconds.
struct Envelope {
    double attack;
    double decay;
    double sustain;
    double release;

    // The level `seconds` after the start of a note held for `held` seconds.
    double At(double seconds, double held) const;
    // How long a note held this long sounds.
    double Length(double held) const { return held + release; }
};
