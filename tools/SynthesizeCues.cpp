// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// synthesize_cues: makes the game's eleven sound cues from their recipes, at build time.
//
//   synthesize_cues FOLDER
//
// writes FOLDER/NUMBER.wav for every cue the game plays (src/engine/SoundCues.h): unsigned
// 8-bit PCM at 44100 samples per second.

#include "SoundCues.h"
#include "cues/Recipes.h"
#include "cues/WavFile.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

struct CueRecipe {
    int number;
    Sound (*make)();
};

constexpr CueRecipe Recipes[] = {
    {Cues::TorpedoLaunch, TorpedoLaunch}, {Cues::RedAlertLoop, RedAlert},
    {Cues::Acknowledge, AcknowledgeBlip}, {Cues::DeviceDamaged, DeviceDamage},
    {Cues::Explosion, Explosion},         {Cues::ShipHumLoop, ShipHum},
    {Cues::PhaserShot, PhaserShot},       {Cues::RepairChime, RepairChime},
    {Cues::CrewCall, CrewCall},           {Cues::Closing, ClosingSweep},
    {Cues::RatingMusic, ClosingMusic},
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: synthesize_cues FOLDER\n");
        return 1;
    }
    for (const CueRecipe& cue : Recipes) {
        const std::string path = std::string(argv[1]) + "/" + std::to_string(cue.number) + ".wav";
        try {
            if (!WriteWav8(path, cue.make())) {
                std::fprintf(stderr, "synthesize_cues: cannot write %s\n", path.c_str());
                return 1;
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "synthesize_cues: cue %d: %s\n", cue.number, error.what());
            return 1;
        }
    }
    return 0;
}
