// synthesize_cues: makes the game's eleven sound cues from their recipes, at build time.
//
//   synthesize_cues FOLDER
//
// writes FOLDER/122.wav ... FOLDER/132.wav: unsigned 8-bit PCM at 44100 samples per second.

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

constexpr CueRecipe Cues[] = {
    {122, TorpedoLaunch}, {123, RedAlert},     {124, AcknowledgeBlip}, {125, DeviceDamage},
    {126, Explosion},     {127, ShipHum},      {128, PhaserShot},      {129, RepairChime},
    {130, CrewCall},      {131, ClosingSweep}, {132, ClosingMusic},
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: synthesize_cues FOLDER\n");
        return 1;
    }
    for (const CueRecipe& cue : Cues) {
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
