// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RQuorvex.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <limits>

// The values each field of a saved mission may hold. A save that breaks one is damaged.
namespace MissionChecks {

inline auto Within(std::int64_t low, std::int64_t high) {
    return [=](std::int64_t value) { return value >= low && value <= high; };
}

inline auto RealWithin(double low, double high) {
    return [=](double value) { return std::isfinite(value) && value >= low && value <= high; };
}

// Stardates, energies and device states: far beyond any a mission reaches.
inline const auto AnyAmount = RealWithin(-1e9, 1e9);
inline const auto RowOrColumn = Within(1, 8);
// A starbase's or an enemy's sector before there has been one: 0.
inline const auto RowOrColumnOrNone = Within(0, 8);
inline const auto Count = Within(0, std::numeric_limits<int>::max());

// enemies x 100 + starbases x 10 + stars, with at most 3 enemies and 1 starbase.
inline bool IsGalaxyCode(std::int64_t code) {
    return code >= 0 && code / 100 <= 3 && code / 10 % 10 <= 1;
}

inline bool IsSectorCode(std::int64_t code) {
    return (code >= SectorContents::Empty && code <= SectorContents::Torpedo) ||
           (code >= SectorContents::FirstExplosionFrame &&
            code <= SectorContents::LastExplosionFrame);
}

inline bool IsConditionColour(std::int64_t colour) {
    return colour == Colours::White || colour == Colours::Green || colour == Colours::Yellow ||
           colour == Colours::Red;
}

inline auto TextUpTo(qsizetype most) {
    return [=](const QString& text) { return text.size() <= most; };
}

inline const auto ShortText = TextUpTo(256);
// A long mission's log entry: however much a stardate can hold.
inline const auto LogText = TextUpTo(16 * 1024 * 1024);
constexpr qsizetype MostLogEntries = 1 << 20;
constexpr qsizetype MostMapLines = 64;

// A part of the sector map: sectors of 3 characters, each one of the five symbols.
inline auto MapPart(qsizetype length) {
    return [=](const QString& text) {
        if (text.size() != length)
            return false;
        for (qsizetype i = 0; i < length; i += 3) {
            const QStringView sector = QStringView(text).mid(i, 3);
            if (sector != u"   " && sector != u"<*>" && sector != u"+++" && sector != u">!<" &&
                sector != u" * ")
                return false;
        }
        return true;
    };
}

} // namespace MissionChecks

template <class Game, class Fields> void RQuorvex::VisitMission(Game& game, Fields& fields) {
    using namespace MissionChecks;
    fields.Text(game.BlankMapPart, MapPart(72));
    fields.Text(game.SectorMap[0], MapPart(72));
    fields.Text(game.SectorMap[1], MapPart(72));
    fields.Text(game.SectorMap[2], MapPart(48));
    fields.Text(game.RegionNames, ShortText);
    fields.Text(game.QuadrantName, ShortText);
    fields.Text(game.RomanNumerals, ShortText);
    for (auto& row : game.Galaxy)
        for (auto& code : row)
            fields.Int(code, IsGalaxyCode);
    for (auto& row : game.GalaxyRecord)
        for (auto& code : row)
            fields.Int(code, IsGalaxyCode);
    for (auto& course : game.CourseVectors)
        for (auto& step : course)
            fields.Real(step, RealWithin(-1, 1));
    for (auto& gressik : game.Gressiks) {
        fields.Real(gressik.Row, RealWithin(0, 8));
        fields.Real(gressik.Col, RealWithin(0, 8));
        fields.Real(gressik.Energy, AnyAmount);
    }
    fields.Text(game.SeparatorLine, ShortText);
    fields.Text(game.Condition, ShortText);
    fields.Text(game.DeviceNames, ShortText);
    fields.Text(game.MapSeparatorLine, ShortText);
    fields.Real(game.RepairTimeExtra, RealWithin(0, 1));
    // A mission is saved only while it waits for a command.
    fields.Int(game.Step, Within(Steps::WaitingForCommand, Steps::WaitingForCommand));
    fields.Real(game.Stardate, AnyAmount);
    fields.Real(game.StartStardate, AnyAmount);
    fields.Real(game.MissionLength, AnyAmount);
    fields.Int(game.Docked, Within(0, 1));
    fields.Real(game.InitialEnergy, AnyAmount);
    fields.Real(game.Energy, AnyAmount);
    fields.Int(game.Torpedoes, Within(0, 1000));
    fields.Int(game.InitialTorpedoes, Within(0, 1000));
    fields.Real(game.GressikEnergy, AnyAmount);
    fields.Real(game.Shields, AnyAmount);
    fields.Int(game.SectorRow, RowOrColumn);
    fields.Int(game.SectorCol, RowOrColumn);
    fields.Int(game.QuadrantRow, RowOrColumn);
    fields.Int(game.QuadrantCol, RowOrColumn);
    for (auto& damage : game.DeviceDamage)
        fields.Real(damage, AnyAmount);
    fields.Int(game.StarbasesLeft, Within(0, 64));
    fields.Int(game.GressiksLeft, Within(0, 3 * 64));
    fields.Int(game.GressiksAtStart, Within(0, 3 * 64));
    fields.Int(game.StarbaseRow, RowOrColumnOrNone);
    fields.Int(game.StarbaseCol, RowOrColumnOrNone);
    for (auto& row : game.SectorCodes)
        for (auto& code : row)
            fields.Int(code, IsSectorCode);
    fields.Int(game.ConditionColour, IsConditionColour);
    fields.List(game.GalaxyMapList, MostMapLines,
                [&](auto& line) { fields.Text(line, ShortText); });
    fields.List(game.Log, MostLogEntries, [&](auto& entry) {
        fields.Real(entry.Stardate, AnyAmount);
        fields.Text(entry.Text, LogText);
    });
    fields.Text(game.AcceptedCourse, ShortText);
    fields.Text(game.AcceptedWarp, ShortText);
    fields.Int(game.Rating, Count);
    // The career counters are left out: they belong to the career record, to which the
    // mission's end adds this mission as the record stands then.
    for (auto& enabled : game.CommandButtonsEnabled)
        fields.Flag(enabled);
}
