// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <QTest>

namespace {

// Strips only trailing blanks, so the leading blank of the alert text still counts. A row of
// nothing but blanks becomes an empty string, equal to the QString() used for blank rows in the
// expected lists.
QStringList TrimmedRows(const QStringList& rows) {
    QStringList trimmed;
    for (QString row : rows) {
        while (row.endsWith(u' '))
            row.chop(1);
        trimmed.append(row);
    }
    return trimmed;
}

} // namespace

// Checks that ShowSampleScan replaces whatever the sector view, alert and status screens held,
// either with nothing or with a fixed sample. The fixture starts a mission first, so the call
// works over real contents.
class SampleScanTest : public QObject {
    Q_OBJECT

private slots:
    // Over a quadrant already drawn, with the view out of order: emptied, or the sample.
    void ShowSampleScan_data() {
        QTest::addColumn<bool>("withSample");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<QStringList>("status");
        QTest::addColumn<double>("shields");
        // Shields keep the 500 set by the test, as the empty form leaves the game's value alone.
        QTest::newRow("empty") << false << QStringList(8, QStringLiteral("00000000")) << ""
                               << QStringList(15, QString()) << 500.0;
        QStringList status = {"CAPELLA I",           "STARDATE     2300.0", "CONDITION     *RED*",
                              "QUADRANT      (3,5)", "SECTOR        (3,2)", "TOTAL ENERGY 2980.0",
                              "TORPEDOES         7", "SHIELDS      1200.0"};
        // Pads the eight sample lines with empty strings to the 15 rows of the status screen.
        status.resize(15);
        QTest::newRow("sample") << true
                                << QStringList{"00000000", "00000000", "01000000", "00040000",
                                               "04003000", "00200000", "00400204", "00000000"}
                                << " COMBAT AREA    CONDITION RED" << status << 1200.0;
    }
    void ShowSampleScan() {
        QFETCH(bool, withSample);
        QFETCH(QStringList, codes);
        QFETCH(QString, alert);
        QFETCH(QStringList, status);
        QFETCH(double, shields);
        QuietMission f;
        f.Host.Alert.ClearScreen();
        f.Host.Status.ClearScreen();
        // The status screen and the view are put in the opposite state beforehand, so the flags
        // checked below can only come from the call.
        f.Host.Status.Deactivate();
        f.Host.SectorViewWorking = false;
        f.Game.Shields = 500;

        f.Game.ShowSampleScan(withSample);
        QCOMPARE(CodeRows(f.Game.SectorCodes), codes);
        QCOMPARE(TrimmedRows(f.ScreenRows(f.Host.Alert)), QStringList{alert});
        QCOMPARE(TrimmedRows(f.ScreenRows(f.Host.Status)), status);
        // The status screen is switched on only with the sample, but the sector view is shown and
        // working in both cases.
        QCOMPARE(f.Host.Status.Active, withSample);
        QCOMPARE(f.Game.Shields, shields);
        QVERIFY(f.Host.SectorViewShown);
        QVERIFY(f.Host.SectorViewWorking);
    }
};

QTEST_GUILESS_MAIN(SampleScanTest)
#include "SampleScanTest.moc"
