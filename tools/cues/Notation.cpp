// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Notation.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// Turns written music into timed notes and chords. Text is cut into bars, bars into words, and
// words into tokens of a name and a length; both readers then walk the tokens, adding each length
// to a running beat. Tokens are views into the caller's text, which must stay alive during the
// reading, while the results hold only numbers.
constexpr double BeatsPerBar = 4;

struct Token {
    std::string_view name;
    double beats;
};

[[noreturn]] void Fail(std::string_view what, std::string_view where) {
    throw std::runtime_error(std::string(what) + ": \"" + std::string(where) + "\"");
}

// Empty parts are dropped, so doubled spaces or a closing "|" add no words or bars.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (!part.empty())
            parts.push_back(part);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return parts;
}

// The tokens of every bar, in order, checking that the bars add up.
std::vector<Token> ReadTokens(std::string_view text, int bars) {
    std::vector<Token> tokens;
    double total = 0;
    for (std::string_view bar : Split(text, '|')) {
        double barBeats = 0;
        for (std::string_view word : Split(bar, ' ')) {
            // "F/2" gives the name "F" and 2 beats; "Am" has no slash, so the whole word is the
            // name and it lasts 4.
            const std::size_t slash = word.find('/');
            const double beats = slash == std::string_view::npos
                                     ? BeatsPerBar
                                     : std::stod(std::string(word.substr(slash + 1)));
            tokens.push_back({word.substr(0, slash), beats});
            barBeats += beats;
        }
        // A written bar may span several: "C6/8" passes as two, while 3.5 beats fail. Halves and
        // quarters are exact in binary, so their sums can be compared without a tolerance.
        if (barBeats <= 0 || std::fmod(barBeats, BeatsPerBar) != 0)
            Fail("a bar that does not fill whole bars", bar);
        total += barBeats;
    }
    if (total != bars * BeatsPerBar)
        Fail("a passage of the wrong length", text);
    return tokens;
}

// Takes the letter and any sharp or flat off the front of a name: its pitch class.
int TakePitchClass(std::string_view& name) {
    // Each letter stands at its semitone above C, with spaces for the notes between: G is found at
    // 7. A space in the name would be found too, hence the separate test for it.
    constexpr std::string_view Letters = "C D EF G A B";
    const std::size_t letter = name.empty() ? std::string_view::npos : Letters.find(name[0]);
    if (letter == std::string_view::npos || name[0] == ' ')
        Fail("not a note name", name);
    int pitchClass = int(letter);
    name.remove_prefix(1);
    if (!name.empty() && (name[0] == '#' || name[0] == 'b')) {
        pitchClass += name[0] == '#' ? 1 : -1;
        name.remove_prefix(1);
    }
    // Wraps the ends of the octave: Cb comes to -1 and becomes 11, B# comes to 12 and becomes 0.
    return (pitchClass + 12) % 12;
}

int KeyOf(std::string_view name) {
    // Kept for the error message, since taking the pitch class shortens the name.
    const std::string_view whole = name;
    const int pitchClass = TakePitchClass(name);
    if (name.size() != 1 || name[0] < '0' || name[0] > '9')
        Fail("a note without its octave", whole);
    // A4 gives 12 * 5 + 9 = 69, the key KeyToHz maps to 440 Hz; C5 gives 72.
    return 12 * (name[0] - '0' + 1) + pitchClass;
}

// The quality is what remains after the root, so a plain "Bb" arrives empty and is major. The full
// chord name serves only the error message.
std::array<int, 3> IntervalsOf(std::string_view quality, std::string_view chord) {
    if (quality.empty())
        return {0, 4, 7};
    if (quality == "m")
        return {0, 3, 7};
    if (quality == "sus4")
        return {0, 5, 7};
    Fail("an unknown chord", chord);
}

} // namespace

double KeyToHz(double key) {
    return 440 * std::pow(2.0, (key - 69) / 12);
}

std::vector<TuneNote> ReadTune(std::string_view text, double startBeat, int bars) {
    std::vector<TuneNote> notes;
    double beat = startBeat;
    for (const Token& token : ReadTokens(text, bars)) {
        if (token.name != "-")
            notes.push_back({beat, token.beats, KeyOf(token.name)});
        // Rests move the beat on as well, or the notes after them would come early.
        beat += token.beats;
    }
    return notes;
}

std::vector<Chord> ReadChords(std::string_view text, double startBeat, int bars) {
    std::vector<Chord> chords;
    double beat = startBeat;
    for (const Token& token : ReadTokens(text, bars)) {
        // A copy, so that stripping the root leaves the token's own name whole.
        std::string_view quality = token.name;
        const int root = TakePitchClass(quality);
        chords.push_back({beat, token.beats, root, IntervalsOf(quality, token.name)});
        beat += token.beats;
    }
    return chords;
}
