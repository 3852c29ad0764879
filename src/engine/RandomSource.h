#pragma once

#include <QByteArray>

#include <cstdint>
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

    // Everything the next draws depend on, so that a saved mission draws on as if it had
    // never stopped. Restore takes what State gave, of the same kind of source; anything
    // else is refused and changes nothing.
    virtual QByteArray State() const = 0;
    virtual bool Restore(const QByteArray& state) = 0;
};

// A generator seeded once: from the clock in the game, from a number in tests.
class RSeededRandom final : public RRandomSource {
public:
    explicit RSeededRandom(std::uint64_t seed) : Generator(seed), SeedNumber(seed) {}
    static std::uint64_t ClockSeed();

    double Next() override;
    QByteArray State() const override;
    bool Restore(const QByteArray& state) override;

    // The seed of the draws so far: the same seed gives the same galaxy.
    std::uint64_t Seed() const { return SeedNumber; }
    void Reseed(std::uint64_t seed);

private:
    std::mt19937_64 Generator;
    std::uint64_t SeedNumber;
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
