// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The program's version as its file carries it: four numbers (major, minor, release,
// build) in an ELF section of their own, which FileVersionNumber reads back from the file.
#define QUORVEX_VERSION_SECTION ".quorvex_version"

struct RVersionBlock {
    std::uint16_t Major;
    std::uint16_t Minor;
    std::uint16_t Release;
    std::uint16_t Build;
};

// Puts the version block with the four numbers into the program file being linked; the
// linker keeps it although no code refers to it.
#define QUORVEX_VERSION_BLOCK(...)                                                                 \
    [[gnu::used, gnu::section(QUORVEX_VERSION_SECTION)]] const RVersionBlock ProgramVersionBlock { \
        __VA_ARGS__                                                                                \
    }
