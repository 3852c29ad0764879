// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

// Where the game's random numbers come from: uniform draws in [0, 1). The order
// of the draws is part of the rules, so tests and the headless driver can replay
// a game exactly from a seed or from a list of draws.
class RRandomSource {
public:
    virtual ~RRandomSource() = default;
    virtual double Next() = 0;
    // The galaxy whose draws come next, and a fresh start of another one. A list of
    // draws is a galaxy of its own: it has no number and plays on as it is.
    virtual std::optional<std::uint64_t> Galaxy() const { return std::nullopt; }
    virtual void StartGalaxy(std::uint64_t) {}

    // Everything the next draws depend on, so that a saved mission draws on as if it had
    // never stopped. Restore takes what State gave, of the same kind of source; anything
    // else is refused and changes nothing.
    virtual QByteArray State() const = 0;
    virtual bool Restore(const QByteArray& state) = 0;
};

// A generator seeded with a galaxy number: the same number, the same galaxy.
class RSeededRandom final : public RRandomSource {
public:
    explicit RSeededRandom(std::uint64_t galaxy) : Generator(galaxy), Seed(galaxy) {}
    // A galaxy number picked by the clock, short enough to tell a friend.
    static std::uint64_t ClockGalaxy();

    double Next() override;
    std::optional<std::uint64_t> Galaxy() const override { return Seed; }
    void StartGalaxy(std::uint64_t galaxy) override;
    QByteArray State() const override;
    bool Restore(const QByteArray& state) override;

private:
    std::mt19937_64 Generator;
    std::uint64_t Seed;
};

// Thrown when a list of draws has no number left for the next draw.
class ROutOfDraws : public std::runtime_error {
public:
    explicit ROutOfDraws(std::size_t used);
    const std::size_t DrawsUsed;
};

// Hands out exactly the numbers it was given, in order.
class RScriptedRandom final : public RRandomSource {
public:
    explicit RScriptedRandom(std::vector<double> draws) : Draws(std::move(draws)) {}

    double Next() override;
    QByteArray State() const override;
    bool Restore(const QByteArray& state) override;

    std::size_t Used() const { return Position; }
    // More numbers at the end of the list, for a game that goes on.
    void Add(const std::vector<double>& draws);

private:
    std::vector<double> Draws;
    std::size_t Position = 0;
};
