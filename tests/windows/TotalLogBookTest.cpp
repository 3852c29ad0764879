// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"
#include "LogFile.h"
#include "LogFileFormat.h"
#include "TForm7.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Tests the window that lists the saved log files and loads the chosen one into the game's log. A
// typical test makes a TotalLogBook, writes files into its temporary folder, then shows a TForm7
// over book.Game and drives it with simulated clicks and keys; the files go in before show(),
// because showing reads the folder. Results are read from Game.Log, the window's visibility and
// the recorded message boxes. The log starts as EndedMission, so a log left alone can be told from
// one emptied or replaced.
const QList<RLogData> ThreeEntries = {
    {2300, "YOUR ORDERS ARE AS FOLLOWS:\r\n\r\nNOW ENTERING VEGA IV QUADRANT ...\r\n"},
    {2301.4, ""},
    {2345.6789, "CONGRATULATIONS, CAPTAIN!\r\n"},
};

// What the log held before the window opened: the mission that ended last.
const QList<RLogData> EndedMission = {{3000, "LAST MISSION\r\n"}};

// The names begin with date and time, so descending name order is also newest first.
const QString OldestName = QStringLiteral("20261214_133012_1012.txt");
const QString NewestName = QStringLiteral("20270102_090503_0000.txt");

// The total log book over a documents folder of its own, with the player's part played
// by a timer: it reads and closes every message box the window shows.
struct TotalLogBook {
    // Declared before Fixture and so destroyed after it: the folder outlives the game that points
    // into it.
    QTemporaryDir Folder;
    GameFixture Fixture{std::vector<double>{}};
    RQuorvex& Game = Fixture.Game;
    QTimer BoxCloser;
    QStringList BoxTexts;

    TotalLogBook() {
        Game.DocumentsFolder = Folder.path() + u'/';
        Game.Log = EndedMission;
        // A modal box runs its own event loop, in which this timer still fires; without it the
        // click that opened the box would not return. Title and text are joined by a bar so that a
        // test can check both.
        QObject::connect(&BoxCloser, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                BoxTexts.append(box->windowTitle() + u'|' + box->text());
                box->done(QMessageBox::Ok);
            }
        });
        // The timer repeats, so boxes shown one after another are each recorded and closed.
        BoxCloser.start(10);
    }
    QString PathOf(const QString& name) const { return Folder.filePath(name); }
    // Chooses the file in the list and presses "OK".
    void Load(TForm7& form, const QString& name) {
        // Relies on FileNames and the list rows having the same order. A name that is not listed
        // gives row -1, which selects nothing.
        form.ListBox1->setCurrentRow(form.FileNames.indexOf(name));
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    }
};

QStringList ItemsOf(const QListWidget& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items.append(list.item(i)->text());
    return items;
}

} // namespace

class TotalLogBookTest : public QObject {
    Q_OBJECT

private slots:
    // The form is never shown here, so its sizes, places and captions must be set by the
    // constructor.
    void Design() {
        TotalLogBook book;
        TForm7 form(book.Game);
        QCOMPARE(form.windowTitle(), QStringLiteral("Total log book"));
        QCOMPARE(form.size(), QSize(265, 347));
        QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(form.ListBox1->geometry(), QRect(16, 16, 233, 265));
        QCOMPARE(form.Button1->geometry(), QRect(16, 304, 97, 33));
        QCOMPARE(form.Button2->geometry(), QRect(152, 304, 97, 33));
        QCOMPARE(form.Button1->text(), QStringLiteral("OK"));
        QCOMPARE(form.Button2->text(), QStringLiteral("Cancel"));
        QVERIFY(form.Button1->isDefault());
    }

    // The saved logs, newest first; hidden ones too, but no folders and no other files.
    void ListsTheSavedLogs() {
        TotalLogBook book;
        // The contents are the same throughout, so only the name decides: record.txt has no
        // underscore and notes_1.md has the wrong suffix.
        for (const QString& name : {OldestName, NewestName, QStringLiteral(".hidden_log.txt"),
                                    QStringLiteral("record.txt"), QStringLiteral("notes_1.md")})
            WriteAll(book.PathOf(name), LogFileBody(ThreeEntries));
        // The folder's name would pass as a log's, so it can only be left out for being a folder.
        PlaceHostileFile(QStringLiteral("folder"), book.PathOf(QStringLiteral("20261215_x.txt")));
        TForm7 form(book.Game);
        form.show();
        // A full stop sorts below the digits, so the hidden file comes last in descending order.
        const QStringList expected = {NewestName, OldestName, QStringLiteral(".hidden_log.txt")};
        QCOMPARE(form.FileNames, expected);
        QCOMPARE(ItemsOf(*form.ListBox1), expected);

        // A later showing lists the folder afresh.
        form.close();
        QVERIFY(QFile::remove(book.PathOf(NewestName)));
        form.show();
        QCOMPARE(form.FileNames, (QStringList{OldestName, QStringLiteral(".hidden_log.txt")}));
        QCOMPARE(ItemsOf(*form.ListBox1), form.FileNames);
    }

    void OkNeedsASelection_data() {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("no saved logs") << QStringList{};
        QTest::newRow("two saved logs") << QStringList{OldestName, NewestName};
    }
    void OkNeedsASelection() {
        QFETCH(QStringList, names);
        TotalLogBook book;
        for (const QString& name : names)
            WriteAll(book.PathOf(name), LogFileBody(ThreeEntries));
        TForm7 form(book.Game);
        form.show();
        QVERIFY(!form.Button1->isEnabled());
        // Enter presses "OK", which does nothing while it is disabled.
        QTest::keyClick(form.ListBox1, Qt::Key_Return);
        QVERIFY(form.isVisible());
        QCOMPARE(book.Game.Log, EndedMission);
        // Without files there is no row to select, so the rest applies to the two saved logs only.
        if (names.isEmpty())
            return;
        form.ListBox1->setCurrentRow(1);
        QVERIFY(form.Button1->isEnabled());
        // This leaves the current row at 1 but nothing selected, so the button has to follow the
        // selection and not the current row.
        form.ListBox1->clearSelection();
        QVERIFY(!form.Button1->isEnabled());
    }

    void OkLoadsTheChosenLog_data() {
        QTest::addColumn<bool>("withMark");
        QTest::newRow("as the mission end wrote it") << true;
        QTest::newRow("without its byte-order mark") << false;
    }
    // The file the mission end wrote loads back into the same entries, and the window closes.
    void OkLoadsTheChosenLog() {
        QFETCH(bool, withMark);
        TotalLogBook book;
        // The second entry has no text and 2345.6789 needs four decimals, so the comparison at the
        // end shows that neither is lost on the way through the file.
        book.Game.Log = ThreeEntries;
        book.Game.Rating = 1012;
        // The fixed time and the rating make up the file name: 14 December 2026, 13:30:12 and 1012
        // give 20261214_133012_1012.txt, which is OldestName.
        const RLogFileWrite written =
            WriteLogFile(book.Game, RGameFolder{book.Game.DocumentsFolder},
                         QDateTime(QDate(2026, 12, 14), QTime(13, 30, 12)));
        QCOMPARE(written.Problem, QString());
        QCOMPARE(written.Path, book.PathOf(OldestName));
        if (!withMark)
            WriteAll(written.Path, ReadAll(written.Path).sliced(Bom.size()));
        // This newer file takes row 0, so loading the first row instead of the chosen one would be
        // noticed.
        WriteAll(book.PathOf(NewestName), LogFileBody(EndedMission));
        // The log is set back so that ThreeEntries can only return to it from the file.
        book.Game.Log = EndedMission;
        TForm7 form(book.Game);
        form.show();

        book.Load(form, OldestName);
        QCOMPARE(book.Game.Log, ThreeEntries);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(book.BoxTexts, QStringList());
    }

    void GivingUp_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QList<RLogData>>("log");
        QTest::newRow("Cancel empties the log") << "Cancel" << QList<RLogData>{};
        QTest::newRow("Esc empties the log") << "Esc" << QList<RLogData>{};
        QTest::newRow("the close box keeps the log") << "close box" << EndedMission;
    }
    void GivingUp() {
        QFETCH(QString, how);
        QFETCH(QList<RLogData>, log);
        TotalLogBook book;
        WriteAll(book.PathOf(OldestName), LogFileBody(ThreeEntries));
        TForm7 form(book.Game);
        form.show();
        // A file is selected first, to show that giving up does not load it.
        form.ListBox1->setCurrentRow(0);
        if (how == u"Cancel")
            QTest::mouseClick(form.Button2, Qt::LeftButton);
        else if (how == u"Esc")
            QTest::keyClick(form.ListBox1, Qt::Key_Escape);
        else
            QVERIFY(form.close());
        QVERIFY(!form.isVisible());
        QCOMPARE(book.Game.Log, log);
    }

    void DamagedLogIsReported_data() {
        QTest::addColumn<QString>("hostileKind"); // empty for a regular file of content
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<RLogData>>("log"); // what the log holds afterwards
        // A sound entry ahead of the damage shows what is kept: entries read before the fault stay
        // in the log, and so does a last entry that lacks only its {end}.
        const QByteArray firstEntry = Bom + "{2300.0000}\r\nA\r\n{end}\r\n";
        QTest::newRow("cannot be opened") << "deleted" << QByteArray() << QList<RLogData>{};
        QTest::newRow("header not a number")
            << QString() << firstEntry + "{23x0.0000}\r\nB\r\n{end}\r\n"
            << QList<RLogData>{{2300, "A\r\n"}};
        QTest::newRow("ends before its last {end}")
            << QString() << firstEntry + "{2301.0000}\r\nB\r\n"
            << QList<RLogData>{{2300, "A\r\n"}, {2301, "B\r\n"}};
        QTest::newRow("no header")
            << QString() << QByteArray("A LETTER\r\n{end}\r\n") << QList<RLogData>{};
        // The length is given because the bytes include a zero, at which a plain C string would
        // end after six. The literal is split after 7F because the E that follows would otherwise
        // be read as another hex digit.
        QTest::newRow("binary junk") << QString()
                                     << QByteArray("\x7F"
                                                   "ELF\x02\x01\x00\xFF\xFE",
                                                   9)
                                     << QList<RLogData>{};
        // C3 opens a two-byte UTF-8 sequence, but 28 cannot continue one.
        QTest::newRow("invalid UTF-8")
            << QString() << QByteArray("{2300.0000}\r\n\xC3\x28\r\n{end}\r\n") << QList<RLogData>{};
        for (const char* kind : {"huge file", "pipe", "endless device"})
            QTest::newRow(kind) << QString::fromLatin1(kind) << QByteArray() << QList<RLogData>{};
    }
    // A box names the file and the window stays open for another choice or "Cancel".
    void DamagedLogIsReported() {
        QFETCH(QString, hostileKind);
        QFETCH(QByteArray, content);
        QFETCH(QList<RLogData>, log);
        TotalLogBook book;
        const QString path = book.PathOf(OldestName);
        // The file to be deleted is written like a regular one, since it must exist when the
        // window lists the folder; it is removed only after show().
        if (hostileKind.isEmpty() || hostileKind == u"deleted")
            WriteAll(path, content);
        else
            PlaceHostileFile(hostileKind, path);
        TForm7 form(book.Game);
        form.show();
        if (hostileKind == u"deleted")
            QVERIFY(QFile::remove(path));

        book.Load(form, OldestName);
        QCOMPARE(book.BoxTexts.size(), 1);
        QVERIFY2(book.BoxTexts[0].startsWith(QStringLiteral("Quorvex|")) &&
                     book.BoxTexts[0].contains(path),
                 qPrintable(book.BoxTexts[0]));
        QVERIFY(form.isVisible());
        // EndedMission is gone in every row, even when the file could not be opened: a failed load
        // still replaces the log.
        QCOMPARE(book.Game.Log, log);

        // Cancel also discards the entries that a damaged file left in the log.
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QVERIFY(book.Game.Log.isEmpty());
    }
};

QTEST_MAIN(TotalLogBookTest)
#include "TotalLogBookTest.moc"
