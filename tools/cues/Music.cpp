// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The music of the rating window: the score played by its instruments in a small hall.

#include "Instruments.h"
#include "Levels.h"
#include "Noise.h"
#include "Notation.h"
#include "Recipes.h"
#include "Reverb.h"
#include "Score.h"

#include <algorithm>

namespace {

constexpr int LengthCentiseconds = 8368;
constexpr double HallLevel = 0.35;
// The last chord fades out over this long, so the piece ends in silence.
constexpr double FadeOutSeconds = 5.5;
// Players are never quite on the beat nor quite even: each note comes up to this much
// early or late, and this much softer or louder, the same in every build.
constexpr double TimingSpreadSeconds = 0.008;
constexpr double LevelSpread = 0.12;

void PlayPart(Sound& mix, const std::vector<ScoreNote>& part, double secondsPerBeat,
              std::uint64_t player, void (*play)(Sound&, const NoteEvent&)) {
    Noise feel(player);
    for (const ScoreNote& note : part) {
        // Two draws added: most notes near the beat, few at the edges of the spread.
        const double offset = TimingSpreadSeconds * (feel.Next() + feel.Next()) / 2;
        const double start = std::max(0.0, note.beat * secondsPerBeat + offset);
        const double level = note.level * (1 + LevelSpread * (feel.Next() + feel.Next()) / 2);
        play(mix, {start, note.beats * secondsPerBeat, KeyToHz(note.key), level, note.place});
    }
}

} // namespace

Sound ClosingMusic() {
    const Score score = ClosingScore();
    Sound mix(2, LengthCentiseconds);
    const double secondsPerBeat = double(mix.Length()) / SampleRate / score.beats;
    PlayPart(mix, score.strings, secondsPerBeat, 1, PlayStrings);
    PlayPart(mix, score.bass, secondsPerBeat, 2, PlayBass);
    PlayPart(mix, score.harp, secondsPerBeat, 3, PlayHarp);
    PlayPart(mix, score.horn, secondsPerBeat, 4, PlayHorn);
    PlayPart(mix, score.lead, secondsPerBeat, 5, PlayLead);
    PlayPart(mix, score.timpani, secondsPerBeat, 6, PlayTimpani);
    AddReverb(mix, HallLevel);
    BlockDc(mix);
    FadeEdges(mix, 0.02, FadeOutSeconds);
    ScaleToLoudness(mix, MusicLoudness);
    return mix;
}
