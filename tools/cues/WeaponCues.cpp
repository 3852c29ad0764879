// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ship's weapons: the photon torpedo leaving its tube and the phaser beam.

#include "Filters.h"
#include "Levels.h"
#include "Noise.h"
#include "Recipes.h"
#include "Shapes.h"

Sound TorpedoLaunch() {
    Sound sound(1, 47);
    Noise noise(122);
    BandPass air(2.0);
    BandPass tube(4.0);
    double thumpPhase = 0;
    double chargePhase = 0;
    for (std::size_t i = 0; i < sound.Length(); ++i) {
        const double t = SecondsAt(i);
        // The tube fires: a low thump whose pitch falls at once.
        thumpPhase += (45 + 110 * Decay(t, 0.035)) / SampleRate;
        const double thump = std::sin(Tau * thumpPhase) * Rise(t, 0.003) * Decay(t, 0.09);
        // The tube's metal rings with the shot: what small speakers make of the thump.
        const double ring =
            tube.Process(noise.Next(), 520 - 160 * Rise(t, 0.2)) * Rise(t, 0.004) * Decay(t, 0.12);
        // The torpedo's charge sweeps up as it leaves.
        const double chargeHz = 180 * std::pow(10.0, Rise(t, 0.45));
        chargePhase += chargeHz / SampleRate;
        const double charge =
            (std::sin(Tau * chargePhase) + 0.35 * std::sin(2 * Tau * chargePhase)) * Rise(t, 0.04) *
            Decay(t, 0.16);
        // Rushing air in a band that rises with the charge.
        const double rush =
            air.Process(noise.Next(), 2 * chargeHz) * Rise(t, 0.02) * Decay(t, 0.15);
        sound.tracks[0][i] = 0.45 * thump + 3 * ring + 0.5 * charge + 0.9 * rush;
    }
    FinishOneShot(sound, EffectLoudness);
    return sound;
}

Sound PhaserShot() {
    Sound sound(1, 98);
    double phases[2] = {0, 0.5};
    const double detune[2] = {1.0, 1.007}; // two beams a little apart: a shimmering beat
    for (std::size_t i = 0; i < sound.Length(); ++i) {
        const double t = SecondsAt(i);
        // A bright beam falling from high to middle pitch, with a fast warble.
        const double hz = 2400 * std::pow(0.22, t / 0.98) * (1 + 0.02 * std::sin(Tau * 18 * t));
        double beam = 0;
        for (int voice = 0; voice < 2; ++voice) {
            phases[voice] += hz * detune[voice] / SampleRate;
            beam += SmoothSaw(phases[voice], hz * detune[voice]);
        }
        // The buzz of the emitter: a soft square throb under the beam.
        const double buzz = 0.75 + 0.25 * std::tanh(4 * std::sin(Tau * 55 * t));
        const double level = Rise(t, 0.008) * (t < 0.55 ? 1.0 : Decay(t - 0.55, 0.15));
        sound.tracks[0][i] = beam * buzz * level;
    }
    FinishOneShot(sound, EffectLoudness);
    return sound;
}
