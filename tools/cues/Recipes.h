#pragma once

#include "Sound.h"

// The recipe of each cue. Every one-shot starts and ends in silence; the two ambiences
// loop seamlessly.

Sound TorpedoLaunch(); // 122
Sound PhaserShot();    // 128

Sound DeviceDamage(); // 125
Sound Explosion();    // 126

Sound RedAlert(); // 123, looped
Sound ShipHum();  // 127, looped

Sound AcknowledgeBlip(); // 124
Sound RepairChime();     // 129
Sound CrewCall();        // 130
Sound ClosingSweep();    // 131, stereo

Sound ClosingMusic(); // 132, stereo
