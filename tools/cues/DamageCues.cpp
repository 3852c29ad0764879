// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hits on the ship: a device shorting out, and an explosion.

#include "Filters.h"
#include "Levels.h"
#include "Noise.h"
#include "Recipes.h"
#include "Shapes.h"

Sound DeviceDamage() {
    constexpr double Drive = 2.5;
    Sound sound(1, 82);
    Noise noise(125);
    LowPass thumpBody(180);
    BandPass sparkBand(3.0);
    double arcLevel = 1;
    double arcTarget = 1;
    for (std::size_t i = 0; i < sound.Length(); ++i) {
        const double t = SecondsAt(i);
        // The hit: a dull thump with a short bright crack on top.
        const double hit = 3 * thumpBody.Process(noise.Next()) * Decay(t, 0.06) +
                           0.5 * noise.Next() * Decay(t, 0.015);
        // The arc: a harsh buzz of two clashing mains tones that sputters on and off.
        if (i % 400 == 0)
            arcTarget = noise.Chance(0.7) ? 0.5 + 0.5 * std::abs(noise.Next()) : 0.05;
        arcLevel += 0.02 * (arcTarget - arcLevel);
        const double buzz = SmoothSaw(110 * t, 110) + 0.7 * SmoothSaw(167 * t, 167);
        const double arc = 0.6 * buzz * (0.6 + 0.4 * noise.Next()) * arcLevel * Decay(t, 0.35);
        // Sparks: sharp clicks, thick at first and thinning out.
        const double spark = noise.Chance(0.004 * Decay(t, 0.25)) ? noise.Next() * 8 : 0.0;
        const double sparks = sparkBand.Process(spark, 3500);
        // The short overloads the circuit: its loudest moments flatten, harsh and full.
        sound.tracks[0][i] = std::tanh(Drive * (hit + arc + sparks));
    }
    FinishOneShot(sound, EffectLoudness);
    return sound;
}

Sound Explosion() {
    constexpr double Drive = 2.5;
    Sound sound(1, 244);
    Noise noise(126);
    LowPass crackTone(6000);
    LowPass rumbleFirst(300);
    LowPass rumbleSecond(300);
    BandPass roarBand(1.5);
    double boomPhase = 0;
    for (std::size_t i = 0; i < sound.Length(); ++i) {
        const double t = SecondsAt(i);
        // The blast front: a burst of broad noise, gone almost at once.
        const double crack = crackTone.Process(noise.Next()) * Rise(t, 0.002) * Decay(t, 0.07);
        // The boom: a deep tone falling in pitch.
        boomPhase += (32 + 40 * Decay(t, 0.15)) / SampleRate;
        const double boom = std::sin(Tau * boomPhase) * Rise(t, 0.005) * Decay(t, 0.45);
        // The rumble: dark noise that churns as it dies away.
        const double churn = 1 + 0.3 * std::sin(Tau * 3.1 * t) +
                             0.25 * std::sin(Tau * 5.3 * t + 1) + 0.2 * std::sin(Tau * 8.9 * t + 2);
        const double rumble = 6 * rumbleSecond.Process(rumbleFirst.Process(noise.Next())) * churn *
                              Rise(t, 0.03) * Decay(t, 1.0);
        // The roar of the fireball, darkening as it burns out: the blast as small speakers
        // give it, where the boom and the rumble lie too low for them.
        const double roar = roarBand.Process(noise.Next(), 250 + 700 * Decay(t, 0.4)) * churn *
                            Rise(t, 0.01) * Decay(t, 0.6);
        // Driven hard, as a blast overloads the ear: the loud moments flatten.
        sound.tracks[0][i] =
            std::tanh(Drive * (0.9 * crack + 0.4 * boom + 0.4 * rumble + 4 * roar));
    }
    FinishOneShot(sound, EffectLoudness);
    return sound;
}
