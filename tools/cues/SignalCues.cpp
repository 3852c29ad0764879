// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ship's signals: the acknowledgement blip, the repair chime, the crew call and the
// closing sweep.

#include "Levels.h"
#include "Recipes.h"
#include "Shapes.h"

namespace {

// A soft electronic beep: a sine with a touch of its second and third harmonics.
double Beep(double phase) {
    return std::sin(Tau * phase) + 0.25 * std::sin(2 * Tau * phase) +
           0.1 * std::sin(3 * Tau * phase);
}

// A struck chime: slightly stretched overtones, the higher ones dying sooner.
double Chime(double t, double hz) {
    constexpr struct {
        double ratio, level, decay;
    } Partials[] = {{1, 1, 0.55}, {2.01, 0.3, 0.3}, {3.02, 0.12, 0.18}, {4.23, 0.06, 0.1}};
    double sum = 0;
    for (const auto& partial : Partials)
        sum += partial.level * Decay(t, partial.decay) * std::sin(Tau * partial.ratio * hz * t);
    return Rise(t, 0.004) * sum;
}

} // namespace

Sound AcknowledgeBlip() {
    Sound sound(1, 27);
    constexpr struct {
        double start, length, hz;
    } Blips[] = {{0.0, 0.07, 1320}, {0.09, 0.15, 1760}};
    for (std::size_t i = 0; i < sound.Length(); ++i) {
        const double t = SecondsAt(i);
        for (const auto& blip : Blips) {
            const double since = t - blip.start;
            if (since >= 0 && since < blip.length)
                sound.tracks[0][i] += Beep(blip.hz * since) * Rise(since, 0.004) *
                                      Rise(blip.length - since, 0.02) * Decay(since, 0.12);
        }
    }
    FinishOneShot(sound, EffectLoudness);
    return sound;
}

Sound RepairChime() {
    Sound sound(1, 139);
    constexpr struct {
        double start, hz;
    } Strikes[] = {{0.0, 783.99}, {0.16, 1046.5}, {0.32, 1318.51}}; // G5, C6, E6: rising
    for (std::size_t i = 0; i < sound.Length(); ++i) {
        const double t = SecondsAt(i);
        for (const auto& strike : Strikes)
            if (t >= strike.start)
                sound.tracks[0][i] += Chime(t - strike.start, strike.hz);
    }
    FinishOneShot(sound, EffectLoudness);
    return sound;
}

Sound CrewCall() {
    Sound sound(1, 174);
    constexpr double Low = 1175, High = 1480;
    // Two phrases of the call, each a few alternating tones; start and length in seconds.
    constexpr struct { double start, length; } Phrases[] = {{0.03, 0.66}, {0.88, 0.75}};
    constexpr double ToneLength = 0.12;
    double phase = 0;
    double hz = Low;
    for (std::size_t i = 0; i < sound.Length(); ++i) {
        const double t = SecondsAt(i);
        double level = 0;
        for (const auto& phrase : Phrases) {
            const double since = t - phrase.start;
            if (since >= 0 && since < phrase.length) {
                level = Rise(since, 0.015) * Rise(phrase.length - since, 0.08);
                const bool high = int(since / ToneLength) % 2 == 1;
                // The whistle glides between its two tones rather than jumping.
                hz += 0.01 * ((high ? High : Low) - hz);
            }
        }
        phase += hz * (1 + 0.004 * std::sin(Tau * 6 * t)) / SampleRate;
        sound.tracks[0][i] = level * Beep(phase);
    }
    FinishOneShot(sound, EffectLoudness);
    return sound;
}

Sound ClosingSweep() {
    Sound sound(2, 46);
    // Two voices falling an octave and a half, one on each side, the right a moment later.
    constexpr struct {
        double delay, fromHz, place;
    } Voices[] = {{0.0, 1320, -0.6}, {0.03, 990, 0.6}};
    for (const auto& voice : Voices) {
        double phase = 0;
        for (std::size_t i = 0; i < sound.Length(); ++i) {
            const double t = SecondsAt(i) - voice.delay;
            if (t < 0)
                continue;
            const double hz = voice.fromHz * std::pow(1.0 / 3, Rise(t, 0.35));
            phase += hz / SampleRate;
            AddPanned(sound, i, Beep(phase) * Rise(t, 0.01) * Decay(t, 0.12), voice.place);
        }
    }
    FinishOneShot(sound, EffectLoudness);
    return sound;
}
