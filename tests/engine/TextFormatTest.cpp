// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextFormat.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <limits>

// Checks number formatting, the reading of typed numbers and the cutting of strings, mostly
// through tables: a slot ending in _data fills the rows, and Qt Test runs the slot of the same
// name once per row. The locale check stands apart, because it changes settings of the whole
// process and returns them to plain C once its comparisons hold, so that later slots do not run
// under a decimal comma.
class TextFormatTest : public QObject {
    Q_OBJECT

private slots:
    void FormatsWithAPointWhateverTheLocale() {
        // A locale with a decimal comma must not leak into game text or files.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // setlocale returns null and changes nothing when the system lacks this locale. The
        // comparisons still run then, with only Qt's default locale using a comma.
        const bool haveCommaLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        // 2345.25 is exact in binary, so one decimal is a true tie, and 2345.2 shows it going to
        // the even digit.
        QCOMPARE(Fmt("%6.1f|%5.3f|%03d|%9.4f", 2345.25, 1.5, 7, 2300.0),
                 QStringLiteral("2345.2|1.500|007|2300.0000"));
        QCOMPARE(ShortestDecimal(2.25), QStringLiteral("2.25"));
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
        if (!haveCommaLocale)
            qInfo("no comma locale installed; checked under the Qt default locale only");
    }

    void ShortestDecimalForm_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 2630.0 << "2630";
        QTest::newRow("thirty") << 30.0 << "30";
        QTest::newRow("half") << 0.5 << "0.5";
        QTest::newRow("eight") << 8.0 << "8";
        QTest::newRow("quarter") << 2.25 << "2.25";
        QTest::newRow("fraction") << 2630.4 << "2630.4";
        // Seventeen digits would give 0.30000000000000004; at fifteen the error of the sum
        // disappears.
        QTest::newRow("fifteen digits") << 0.1 + 0.2 << "0.3";
        // This row and the next demand plain digits where printf's %g would switch to an exponent.
        QTest::newRow("small") << 0.00001 << "0.00001";
        QTest::newRow("large") << 1e20 << "100000000000000000000";
        QTest::newRow("negative") << -3.5 << "-3.5";
    }
    void ShortestDecimalForm() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ShortestDecimal(value), text);
    }

    void ParsesTypedNumbers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        // Marks refused input. It must equal the fallback passed to ParseTypedReal below, and no
        // accepted row may use it.
        const double bad = -77;
        QTest::newRow("whole") << "250" << 250.0;
        QTest::newRow("decimal") << "12.5" << 12.5;
        QTest::newRow("blanks around") << "  40 " << 40.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("negative") << "-3" << -3.0;
        QTest::newRow("plus") << "+3" << 3.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("empty") << "" << bad;
        QTest::newRow("blank") << "   " << bad;
        QTest::newRow("letters") << "abc" << bad;
        QTest::newRow("number then letters") << "12abc" << bad;
        QTest::newRow("nan") << "nan" << bad;
        QTest::newRow("inf") << "inf" << bad;
        QTest::newRow("infinity") << "-Infinity" << bad;
        QTest::newRow("hex") << "0x10" << bad;
        QTest::newRow("beyond a double") << "1e999" << bad;
        QTest::newRow("far beyond") << "-9" + QString(30, u'9') + "e308" << bad;
        QTest::newRow("overlong") << QString(200, u'1') << bad;
        QTest::newRow("decimal comma") << "1,5" << bad;
        QTest::newRow("two signs") << "+-5" << bad;
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("\xd9\xa3") << bad;
        QTest::newRow("accented") << QString::fromUtf8("5\xc3\xa9") << bad;
        QTest::newRow("inner blank") << "1 2" << bad;
        QTest::newRow("sign alone") << "-" << bad;
    }
    void ParsesTypedNumbers() {
        QFETCH(QString, typed);
        QFETCH(double, value);
        QCOMPARE(ParseTypedReal(typed, -77), value);
    }

    void CopyTextClipsAtBothEnds_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("copy");
        QTest::newRow("inside") << 2 << 3 << "BCD";
        // Positions count from 1, so 5 is the E.
        QTest::newRow("past the end") << 5 << 10 << "EF";
        QTest::newRow("start beyond") << 9 << 2 << "";
        // The start moves up to 1 but the count stays whole: -2 with 2 gives AB, not an empty
        // text.
        QTest::newRow("start below 1") << -2 << 2 << "AB";
        QTest::newRow("count 0") << 1 << 0 << "";
        QTest::newRow("negative count") << 1 << -4 << "";
    }
    void CopyTextClipsAtBothEnds() {
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(QString, copy);
        QCOMPARE(CopyText(QStringLiteral("ABCDEF"), start, count), copy);
    }
};

QTEST_APPLESS_MAIN(TextFormatTest)
#include "TextFormatTest.moc"
