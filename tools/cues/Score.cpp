// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The closing music: a slow heroic tune in C major, in 4/4.
//
// An intro with a horn call, the theme, a second section that turns to the minor and
// climbs, the theme again in full, and a last chord that rings out.

#include "Score.h"

#include "Notation.h"

#include <algorithm>
#include <string>

namespace {

// How the bass moves under each bar: notes of the chord at beats in the bar.
enum class BassLine { Held, Halves, Driving };

struct BassStep {
    double beat;
    double beats;
    int interval; // above the root
};

std::vector<BassStep> Steps(BassLine line) {
    switch (line) {
    case BassLine::Held:
        return {{0, 4, 0}};
    case BassLine::Halves:
        return {{0, 2, 0}, {2, 2, 7}};
    case BassLine::Driving:
        return {{0, 1.5, 0}, {1.5, 0.5, 0}, {2, 1, 7}, {3, 1, 12}};
    }
    return {};
}

// One part of the piece and how loud each instrument plays in it (0 = resting). The horn
// plays the tune an octave below the lead.
struct Section {
    int bars;
    std::string tune;
    std::string chords;
    double lead, horn, strings, harp, bass;
    BassLine bassLine;
};

std::vector<Section> Sections() {
    // The theme's first six bars; it ends differently each time.
    const std::string theme = "G4/1 C5/1.5 D5/.5 E5/1 | D5/2 B4/1 G4/1 | A4/1 C5/1.5 D5/.5 E5/1 |"
                              "G5/3 E5/1 | F5/1.5 E5/.5 D5/1 C5/1 | G5/1.5 E5/.5 C5/2 |";
    const std::string themeChords = "C | G | Am | Em | F | C |";
    return {
        // Intro: strings and harp under a horn call.
        {4, "-/4 | -/4 | C5/1.5 F5/.5 A5/2 | G5/3 -/1", "C | Am | F | Gsus4/2 G/2", 0, 0.6, 0.25,
         0.3, 0.4, BassLine::Held},
        // The theme, ending open on the dominant.
        {8, theme + "D5/1 F5/1 A5/1.5 G5/.5 | G5/2 D5/2", themeChords + "Dm | G", 0.6, 0, 0.3, 0.35,
         0.6, BassLine::Halves},
        // The second section: to the minor, the horn alone, then the lead climbing.
        {4, "E5/1 A5/1 C6/2 | C6/1.5 A5/.5 F5/2 | G5/1 C6/1 E6/2 | D6/3 -/1", "Am | F | C | G", 0,
         0.9, 0.4, 0.45, 0.75, BassLine::Driving},
        {4, "E5/1 A5/1 C6/2 | A5/1.5 G5/.5 F5/1 C5/1 | D5/1 F5/1 Bb5/2 | G5/2 F5/1 D5/1",
         "Am | F | Bb | Gsus4/2 G/2", 0.75, 0.45, 0.45, 0.45, 0.8, BassLine::Driving},
        // The theme again, in full, with a cadence that holds back before the last chord.
        {8, theme + "F5/1 A5/1 C6/1.5 D6/.5 | C6/2 B5/2", themeChords + "F/2 Dm/2 | Gsus4/2 G/2",
         0.85, 0.55, 0.5, 0.4, 0.85, BassLine::Halves},
        // The last chord, left to ring out.
        {2, "C6/8", "C/8", 0.75, 0.55, 0.55, 0.35, 0.85, BassLine::Held},
    };
}

// Single strokes of the timpani at the turns of the piece.
struct Stroke {
    double beat;
    double level;
};
constexpr Stroke Strokes[] = {{48, 0.7}, {80, 0.9}, {96, 0.7}, {112, 1.0}};
// A roll that leads back into the theme: from this beat, in sixteenths, growing.
constexpr double RollStart = 78;
constexpr int RollStrokes = 8;

// Where each instrument stands, left to right.
constexpr double LeadPlace = 0.15;
constexpr double HornPlace = -0.35;
constexpr double StringPlaces[] = {-0.55, 0.0, 0.55};
constexpr double HarpPlace = 0.45; // alternating sides, note by note
constexpr double TimpaniPlace = -0.2;

// Puts a pitch class into the octave that starts at `lowest`.
int InOctaveFrom(int pitchClass, int lowest) {
    return lowest + ((pitchClass - lowest) % 12 + 12) % 12;
}

const Chord& ChordAt(const std::vector<Chord>& chords, double beat) {
    return *std::find_if(chords.rbegin(), chords.rend(),
                         [beat](const Chord& chord) { return chord.beat <= beat; });
}

// The strings hold the chord within the octave from the G below middle C, so the harmony
// changes without leaps of register.
void AddStrings(Score& score, const Chord& chord, double level) {
    for (std::size_t tone = 0; tone < chord.interval.size(); ++tone)
        score.strings.push_back({chord.beat, chord.beats,
                                 InOctaveFrom(chord.root + chord.interval[tone], 55), level,
                                 StringPlaces[tone]});
}

// The harp runs up and down the chord in eighths over two octaves.
void AddHarpBar(Score& score, const std::vector<Chord>& chords, double barBeat, double level) {
    constexpr int Pattern[] = {0, 1, 2, 3, 4, 3, 2, 1};
    for (int eighth = 0; eighth < 8; ++eighth) {
        const double beat = barBeat + eighth / 2.0;
        const Chord& chord = ChordAt(chords, beat);
        const int step = Pattern[eighth];
        const int key = InOctaveFrom(chord.root + chord.interval[step % 3], 60) + 12 * (step / 3);
        score.harp.push_back({beat, 0.5, key, level, eighth % 2 ? HarpPlace : -HarpPlace});
    }
}

void AddBassBar(Score& score, const std::vector<Chord>& chords, double barBeat, double level,
                BassLine line) {
    for (const BassStep& step : Steps(line)) {
        const Chord& chord = ChordAt(chords, barBeat + step.beat);
        score.bass.push_back({barBeat + step.beat, step.beats,
                              InOctaveFrom(chord.root, 36) + step.interval, level, 0.0});
    }
}

void AddTimpani(Score& score, const std::vector<Chord>& chords) {
    auto strike = [&](double beat, double level) {
        score.timpani.push_back(
            {beat, 1, InOctaveFrom(ChordAt(chords, beat).root, 40), level, TimpaniPlace});
    };
    for (const Stroke& stroke : Strokes)
        strike(stroke.beat, stroke.level);
    for (int stroke = 0; stroke < RollStrokes; ++stroke)
        strike(RollStart + stroke / 4.0, 0.25 + 0.06 * stroke);
}

} // namespace

Score ClosingScore() {
    Score score{};
    std::vector<Chord> chords;
    double beat = 0;
    for (const Section& section : Sections()) {
        for (const TuneNote& note : ReadTune(section.tune, beat, section.bars)) {
            if (section.lead > 0)
                score.lead.push_back({note.beat, note.beats, note.key, section.lead, LeadPlace});
            if (section.horn > 0)
                score.horn.push_back(
                    {note.beat, note.beats, note.key - 12, section.horn, HornPlace});
        }
        const std::vector<Chord> sectionChords = ReadChords(section.chords, beat, section.bars);
        for (const Chord& chord : sectionChords)
            AddStrings(score, chord, section.strings);
        for (int bar = 0; bar < section.bars; ++bar) {
            const double barBeat = beat + 4 * bar;
            AddHarpBar(score, sectionChords, barBeat, section.harp);
            AddBassBar(score, sectionChords, barBeat, section.bass, section.bassLine);
        }
        chords.insert(chords.end(), sectionChords.begin(), sectionChords.end());
        beat += 4 * section.bars;
    }
    AddTimpani(score, chords);
    score.beats = int(beat);
    return score;
}
