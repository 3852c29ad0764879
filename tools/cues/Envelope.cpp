// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Envelope.h"

#include <algorithm>

namespace {

double WhileHeld(const Envelope& envelope, double seconds) {
    if (seconds < envelope.attack)
        return seconds / envelope.attack;
    // A zero attack or decay fails its test and is never divided by; the strings use a zero decay.
    if (seconds < envelope.attack + envelope.decay)
        return 1 - (1 - envelope.sustain) * (seconds - envelope.attack) / envelope.decay;
    return envelope.sustain;
}

} // namespace

double Envelope::At(double seconds, double held) const {
    if (seconds < held)
        return WhileHeld(*this, seconds);
    // Release fades from the level reached at `held`: with attack 0.6 and held 0.3 it starts at
    // 0.5, without a jump.
    return WhileHeld(*this, held) * std::max(0.0, 1 - (seconds - held) / release);
}
