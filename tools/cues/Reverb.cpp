// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Reverb.h"

#include <array>
#include <vector>

namespace {

// Adds a hall's echoes to a stereo sound in place. Both sides are averaged into one input, which
// feeds two separate halls; in each, four combs run side by side and are averaged, then two
// all-passes follow in series. The right hall's delays are all 31 samples longer, so the same
// input returns differently on each side. The sound keeps its length, so echoes still ringing at
// its end are cut off.
constexpr double CombFeedback = 0.8;
constexpr double CombDamping = 0.3;
constexpr double AllPassFeedback = 0.5;
// In samples, and all primes, so that the echoes of different combs seldom fall together.
constexpr std::array<int, 4> CombDelays = {1601, 1733, 1867, 1999};
constexpr std::array<int, 2> AllPassDelays = {347, 113};
constexpr int RightSideOffset = 31;

// A delay line fed back into itself through a soft low-pass: a train of echoes whose
// highs fade faster, as in a real room.
class Comb {
public:
    explicit Comb(int delay) : line_(delay) {}
    double Process(double input) {
        // Read before the slot is overwritten: it holds what was stored one full line ago.
        const double delayed = line_[position_];
        damped_ += CombDamping * (delayed - damped_);
        // The feedback must stay below 1 for the echoes to die away. The low-pass leaves the
        // lowest tones nearly whole, so they keep about 0.8 a trip, roughly a tenth after ten
        // trips; highs lose more.
        line_[position_] = input + CombFeedback * damped_;
        position_ = (position_ + 1) % line_.size();
        return delayed;
    }

private:
    std::vector<double> line_;
    std::size_t position_ = 0;
    double damped_ = 0;
};

// Smears the echoes in time without colouring them.
class AllPass {
public:
    explicit AllPass(int delay) : line_(delay) {}
    double Process(double input) {
        const double delayed = line_[position_];
        const double fed = input + AllPassFeedback * delayed;
        line_[position_] = fed;
        position_ = (position_ + 1) % line_.size();
        // Subtracting part of what was stored balances the feedback. A single 1 comes out as -0.5,
        // then 0.75, 0.375 and so on, halving; the squares add up to 1, so the energy is kept.
        return delayed - AllPassFeedback * fed;
    }

private:
    std::vector<double> line_;
    std::size_t position_ = 0;
};

class Hall {
public:
    explicit Hall(int offset) {
        for (int delay : CombDelays)
            combs_.emplace_back(delay + offset);
        for (int delay : AllPassDelays)
            allPasses_.emplace_back(delay + offset);
    }
    double Process(double input) {
        double sum = 0;
        for (Comb& comb : combs_)
            sum += comb.Process(input);
        double output = sum / double(combs_.size());
        for (AllPass& allPass : allPasses_)
            output = allPass.Process(output);
        return output;
    }

private:
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
};

} // namespace

void AddReverb(Sound& stereo, double wet) {
    Hall left(0);
    Hall right(RightSideOffset);
    for (std::size_t i = 0; i < stereo.Length(); ++i) {
        // Taken before either side is written, so the left echoes do not leak into the right
        // hall's input.
        const double input = (stereo.tracks[0][i] + stereo.tracks[1][i]) / 2;
        stereo.tracks[0][i] += wet * left.Process(input);
        stereo.tracks[1][i] += wet * right.Process(input);
    }
}
