// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

// A note as the score places it for one instrument.
struct ScoreNote {
    double beat;  // from the start of the piece
    double beats; // how long it is held
    int key;      // 69 = A 440
    double level; // 0..1
    double place; // -1 left .. +1 right
};

// The music of the rating window, written out part by part.
struct Score {
    int beats; // the whole piece, the last chord's fade included
    std::vector<ScoreNote> lead;
    std::vector<ScoreNote> horn;
    std::vector<ScoreNote> strings;
    std::vector<ScoreNote> bass;
    std::vector<ScoreNote> harp;
    std::vector<ScoreNote> timpani;
};

Score ClosingScore();
