// The music of the rating window: the score played by its instruments in a small hall.

#include "Instruments.h"
#include "Levels.h"
#include "Notation.h"
#include "Recipes.h"
#include "Reverb.h"
#include "Score.h"

namespace {

constexpr int LengthCentiseconds = 8368;
constexpr double HallLevel = 0.35;
// The last chord fades out over this long, so the piece ends in silence.
constexpr double FadeOutSeconds = 5.5;

void PlayPart(Sound& mix, const std::vector<ScoreNote>& part, double secondsPerBeat,
              void (*play)(Sound&, const NoteEvent&)) {
    for (const ScoreNote& note : part)
        play(mix, {note.beat * secondsPerBeat, note.beats * secondsPerBeat, KeyToHz(note.key),
                   note.level, note.place});
}

} // namespace

Sound ClosingMusic() {
    const Score score = ClosingScore();
    Sound mix(2, LengthCentiseconds);
    const double secondsPerBeat = double(mix.Length()) / SampleRate / score.beats;
    PlayPart(mix, score.strings, secondsPerBeat, PlayStrings);
    PlayPart(mix, score.bass, secondsPerBeat, PlayBass);
    PlayPart(mix, score.harp, secondsPerBeat, PlayHarp);
    PlayPart(mix, score.horn, secondsPerBeat, PlayHorn);
    PlayPart(mix, score.lead, secondsPerBeat, PlayLead);
    PlayPart(mix, score.timpani, secondsPerBeat, PlayTimpani);
    AddReverb(mix, HallLevel);
    BlockDc(mix);
    FadeEdges(mix, 0.02, FadeOutSeconds);
    ScaleToPeak(mix, -1.5);
    return mix;
}
