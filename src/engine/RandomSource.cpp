// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RandomSource.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>
#include <string>

std::uint64_t RSeededRandom::ClockGalaxy() {
    constexpr std::uint64_t Galaxies = 999999;
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(now) % Galaxies + 1;
}

void RSeededRandom::StartGalaxy(std::uint64_t galaxy) {
    Generator.seed(galaxy);
    Seed = galaxy;
}

double RSeededRandom::Next() {
    // The top 53 bits give every double in [0, 1) on an even grid; 1 is never drawn.
    return static_cast<double>(Generator() >> 11) * 0x1.0p-53;
}

// The seed, then the generator in the standard library's text form: decimal numbers
// separated by blanks.
QByteArray RSeededRandom::State() const {
    std::ostringstream text;
    text << Seed << ' ' << Generator;
    return QByteArray::fromStdString(text.str());
}

bool RSeededRandom::Restore(const QByteArray& state) {
    // Only digits and single blanks: the stream operators would skip other white space
    // and accept a sign.
    if (state.isEmpty() || state.front() == ' ' || state.back() == ' ' || state.contains("  ") ||
        !std::all_of(state.begin(), state.end(),
                     [](char c) { return c == ' ' || (c >= '0' && c <= '9'); }))
        return false;
    std::istringstream text(state.toStdString());
    std::uint64_t seed = 0;
    std::mt19937_64 generator;
    text >> seed >> generator;
    if (text.fail() || (!text.eof() && text.peek() != std::char_traits<char>::eof()))
        return false;
    // All-zero words would draw zero for ever.
    const QList<QByteArray> words = state.split(' ');
    const auto wordsOfState = words.mid(1, std::mt19937_64::state_size);
    if (std::all_of(wordsOfState.begin(), wordsOfState.end(),
                    [](const QByteArray& word) { return word.toULongLong() == 0; }))
        return false;
    Generator = generator;
    Seed = seed;
    return true;
}

ROutOfDraws::ROutOfDraws(std::size_t used)
    : std::runtime_error("out of random draws after " + std::to_string(used) + " draws"),
      DrawsUsed(used) {}

double RScriptedRandom::Next() {
    if (Position == Draws.size())
        throw ROutOfDraws(Position);
    return Draws[Position++];
}

void RScriptedRandom::Add(const std::vector<double>& draws) {
    Draws.insert(Draws.end(), draws.begin(), draws.end());
}

// The position, then the whole list of draws.
QByteArray RScriptedRandom::State() const {
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << quint64(Position) << quint64(Draws.size());
    for (double draw : Draws)
        out << draw;
    return state;
}

bool RScriptedRandom::Restore(const QByteArray& state) {
    QDataStream in(state);
    in.setVersion(QDataStream::Qt_6_4);
    quint64 position = 0;
    quint64 count = 0;
    in >> position >> count;
    if (in.status() != QDataStream::Ok || position > count ||
        count != quint64(state.size() - 16) / sizeof(double) ||
        quint64(state.size() - 16) % sizeof(double) != 0)
        return false;
    std::vector<double> draws(count);
    for (double& draw : draws) {
        in >> draw;
        if (!(draw >= 0 && draw < 1))
            return false;
    }
    if (in.status() != QDataStream::Ok)
        return false;
    Draws = std::move(draws);
    Position = position;
    return true;
}
