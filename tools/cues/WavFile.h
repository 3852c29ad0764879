// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Sound.h"

#include <string>

// Writes the sound as a WAV file of unsigned 8-bit PCM samples, one channel per track.
// Returns false if the file cannot be written.
bool WriteWav8(const std::string& path, const Sound& sound);
