// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

// A busy loop on every core but one for as long as it lives: the machine of a player who
// builds or browses while a mission runs. One core is left to the sound servers, the game's
// audio threads and the recorder together: on a machine of two cores, a loop on both left
// them so few turns that the sound broke up whatever the game did, the player of the last
// release included.
class RBusyMachine {
public:
    RBusyMachine() {
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned core = 1; core < cores; ++core)
            Loops.emplace_back([this] {
                while (!Done.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~RBusyMachine() {
        Done = true;
        for (std::thread& loop : Loops)
            loop.join();
    }
    RBusyMachine(const RBusyMachine&) = delete;
    RBusyMachine& operator=(const RBusyMachine&) = delete;

private:
    std::atomic<bool> Done = false;
    std::vector<std::thread> Loops;
};
