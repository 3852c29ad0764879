// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// printf-style formatting with "." as the decimal point whatever the user's locale.
QString Fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The shortest general decimal form: up to 15 significant digits, no trailing
// zeros, never an exponent (2630 gives 2630, 2.25 gives 2.25).
QString ShortestDecimal(double value);

// A real number typed by the player: optional blanks around an optional sign,
// digits with an optional decimal point and an optional exponent. Anything else
// (empty or overlong text, letters, "nan", "inf", a number beyond the range of
// a double) does not parse and gives valueIfBad.
double ParseTypedReal(const QString& text, double valueIfBad);

// The count characters of text from the 1-based position start, clipped at both
// ends: a start below 1 counts as 1, and what runs past the end is left out.
QString CopyText(const QString& text, int start, int count);
