// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

// How loud a sound is heard, in LUFS (ITU-R BS.1770): K-weighted, in 400 ms blocks that
// overlap by three quarters, gated at -70 LUFS and at 10 LU under the ungated result.
// `tracks` holds one track per channel, full scale at +-1. A sound shorter than one block
// counts as one block over its whole length.
double IntegratedLoudness(const std::vector<std::vector<double>>& tracks, int sampleRate);
