// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A one-pole low-pass: a gentle slope above its corner frequency.
class LowPass {
public:
    explicit LowPass(double cornerHz);
    double Process(double input);

private:
    double coefficient_;
    double state_ = 0;
};

// A resonant band-pass whose centre may move from sample to sample (the state-variable
// form, which stays stable however fast the centre moves). Unity gain at the centre.
class BandPass {
public:
    explicit BandPass(double resonance) : damping_(1 / resonance) {}
    double Process(double input, double centreHz);

private:
    double damping_;
    double state1_ = 0;
    double state2_ = 0;
};
