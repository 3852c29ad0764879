// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Instruments.h"

#include "Envelope.h"
#include "Filters.h"
#include "Noise.h"
#include "Wavetable.h"

#include <algorithm>
#include <cmath>

namespace {

// Adds `seconds` of a voice to the mix at the note's start and place. The voice is called
// once per sample, in order, with the time since the note began.
template <typename Voice>
void AddNote(Sound& mix, const NoteEvent& note, double seconds, Voice voice) {
    const auto first = std::size_t(std::lround(note.start * SampleRate));
    const auto count = std::size_t(seconds * SampleRate);
    for (std::size_t i = 0; i < count && first + i < mix.Length(); ++i)
        AddPanned(mix, first + i, note.level * voice(SecondsAt(i)), note.place);
}

// A brass-like tone: a sine bending its own phase, harder as it grows louder, so the
// sound brightens with its loudness as a real horn's does.
struct BrassTone {
    Envelope envelope;
    double brightness; // how hard the loudest moment bends the phase
    double vibrato;    // depth, as a fraction of the pitch
};

void PlayBrass(Sound& mix, const NoteEvent& note, const BrassTone& tone) {
    double phase = 0;
    AddNote(mix, note, tone.envelope.Length(note.held), [&](double t) {
        const double vibrato = tone.vibrato * std::min(1.0, t / 0.6) * std::sin(Tau * 5.0 * t);
        phase += note.hz * (1 + vibrato) / SampleRate;
        const double level = tone.envelope.At(t, note.held);
        const double angle = Tau * phase;
        return level * std::sin(angle + tone.brightness * level * std::sin(angle));
    });
}

} // namespace

void PlayLead(Sound& mix, const NoteEvent& note) {
    PlayBrass(mix, note, {{0.05, 0.3, 0.75, 0.25}, 1.0, 0.004});
}

void PlayHorn(Sound& mix, const NoteEvent& note) {
    PlayBrass(mix, note, {{0.09, 0.4, 0.8, 0.3}, 0.8, 0.0});
}

void PlayStrings(Sound& mix, const NoteEvent& note) {
    static const Wavetable wave({1, 0.45, 0.28, 0.18, 0.12, 0.08, 0.05, 0.03, 0.02});
    constexpr Envelope envelope{0.6, 0.0, 1.0, 1.0};
    constexpr double Detune[] = {0.996, 1.0,
                                 1.004}; // about 7 cents apart: a section, not one player
    double phases[] = {0.0, 0.31, 0.67};
    AddNote(mix, note, envelope.Length(note.held), [&](double t) {
        double sum = 0;
        for (int player = 0; player < 3; ++player) {
            phases[player] += note.hz * Detune[player] / SampleRate;
            sum += wave.At(phases[player]);
        }
        return envelope.At(t, note.held) * sum / 3;
    });
}

void PlayBass(Sound& mix, const NoteEvent& note) {
    static const Wavetable wave({1, 0.45, 0.25, 0.12, 0.06});
    constexpr Envelope envelope{0.015, 0.4, 0.6, 0.12};
    double phase = 0;
    AddNote(mix, note, envelope.Length(note.held), [&](double t) {
        phase += note.hz / SampleRate;
        return envelope.At(t, note.held) * wave.At(phase);
    });
}

void PlayHarp(Sound& mix, const NoteEvent& note) {
    constexpr double RingSeconds = 2.5;
    double phase = 0;
    AddNote(mix, note, RingSeconds, [&](double t) {
        phase += note.hz / SampleRate;
        // Bright at the pluck, mellowing at once as the string settles.
        const double bend = 1.8 * std::exp(-t / 0.12);
        const double level = std::min(1.0, t / 0.003) * std::exp(-t / 0.6);
        const double angle = Tau * phase;
        return level * std::sin(angle + bend * std::sin(angle));
    });
}

void PlayTimpani(Sound& mix, const NoteEvent& note) {
    constexpr double RingSeconds = 2.0;
    // A drum head's modes: not a harmonic series, each dying at its own pace.
    constexpr struct {
        double ratio, level, decay;
    } Modes[] = {{1, 1, 0.9}, {1.5, 0.45, 0.5}, {1.99, 0.3, 0.35}, {2.44, 0.18, 0.25}};
    Noise noise(std::uint64_t(note.start * SampleRate));
    LowPass thud(300);
    double phases[std::size(Modes)] = {};
    AddNote(mix, note, RingSeconds, [&](double t) {
        // The head is tighter for an instant after the stroke: the pitch dips as it settles.
        const double tension = 1 + 0.04 * std::exp(-t / 0.06);
        double sum = 0;
        for (std::size_t mode = 0; mode < std::size(Modes); ++mode) {
            phases[mode] += note.hz * Modes[mode].ratio * tension / SampleRate;
            sum +=
                Modes[mode].level * std::exp(-t / Modes[mode].decay) * std::sin(Tau * phases[mode]);
        }
        sum += 4 * thud.Process(noise.Next()) * std::exp(-t / 0.03);
        return std::min(1.0, t / 0.002) * sum;
    });
}
