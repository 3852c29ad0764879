// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

// A busy loop on every core for as long as it lives: the machine of a player who builds
// or browses while a mission runs.
class RBusyMachine {
public:
    RBusyMachine() {
        for (unsigned core = 0; core < std::max(1u, std::thread::hardware_concurrency()); ++core)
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
