// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <locale.h>
#include <vector>

namespace {

// The longest typed number worth reading; longer text is not a number a player means.
constexpr qsizetype MaxTypedLength = 40;

// Two passes: the first call, given no buffer, returns the length, and the second fills a buffer
// one char longer for the closing null. The first pass uses up the argument list it reads, so it
// gets a copy. The locale is switched for this thread alone and put back before returning.
QString FormatInCLocale(const char* format, va_list args) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const locale_t previous = uselocale(cLocale);
    va_list sizing;
    va_copy(sizing, args);
    const int length = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    uselocale(previous);
    return QString::fromLatin1(buffer.data(), length);
}

QString WithoutTrailingZeros(QString text) {
    // Without a point the zeros belong to the whole number: 100 would shrink to 1.
    if (!text.contains(u'.'))
        return text;
    while (text.endsWith(u'0'))
        text.chop(1);
    // When all the decimals were zeros the point is left last: 2.000 becomes 2. and then 2.
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

QString Fmt(const char* format, ...) {
    va_list args;
    va_start(args, format);
    QString text = FormatInCLocale(format, args);
    va_end(args);
    return text;
}

QString ShortestDecimal(double value) {
    // Zero, infinity and NaN print without an e and return just below, so the logarithm gets only
    // finite values other than zero.
    const QString general = Fmt("%.15g", value);
    if (!general.contains(u'e'))
        return general;
    // Keep 15 significant digits in fixed notation.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // For 0.00001234 the exponent is -5, so 19 decimals hold the 15 significant digits, and the
    // zeros at the end are then cut off. From exponent 14 up no decimals are needed.
    const int decimals = exponent >= 14 ? 0 : 14 - exponent;
    return WithoutTrailingZeros(Fmt("%.*f", decimals, value));
}

double ParseTypedReal(const QString& text, double valueIfBad) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > MaxTypedLength)
        return valueIfBad;
    QByteArray ascii;
    for (QChar unit : trimmed) {
        if (unit.unicode() > 127)
            return valueIfBad;
        ascii.append(static_cast<char>(unit.unicode()));
    }
    const char* first = ascii.constData();
    const char* last = first + ascii.size();
    // std::from_chars takes no leading plus, so it is skipped here. A minus right after it is
    // refused, or +-5 would read as -5.
    if (*first == '+') {
        ++first;
        if (first != last && *first == '-')
            return valueIfBad;
    }
    // Only digits, a point, a sign and an exponent mark may appear: this keeps out
    // the words "inf" and "nan" and hexadecimal forms.
    for (const char* p = first; p != last; ++p) {
        const char c = *p;
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' ||
              c == 'e' || c == 'E'))
            return valueIfBad;
    }
    double value = 0;
    // The whole text must be used up: 1.5.2 stops at the second point and gives valueIfBad. A
    // number out of range, such as 1e999, comes back as an error.
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error != std::errc{} || end != last || !std::isfinite(value))
        return valueIfBad;
    return value;
}

QString CopyText(const QString& text, int start, int count) {
    // A start below 1 moves to 1 without shortening count: start 0 and count 3 on ABCDE give ABC.
    const qsizetype from = std::max(start, 1) - 1;
    if (count < 1 || from >= text.size())
        return {};
    return text.mid(from, count);
}
