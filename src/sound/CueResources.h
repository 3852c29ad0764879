#pragma once

#include <QString>

// The resource path of a sound cue by its number, ":/sounds/126.wav" for 126. The first
// call registers the embedded cues, so call it before opening one.
QString CueResourcePath(int cue);
