// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaintCounter.h"
#include "RecordingSound.h"
#include "TForm1.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Notes how often the window had painted when a modal box first blocked it.
class BlockWatcher : public QObject {
public:
    explicit BlockWatcher(const PaintCounter& paints) : Paints(paints) {}
    int PaintsWhenBlocked = -1; // -1 while nothing has blocked the window

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked && PaintsWhenBlocked < 0)
            PaintsWhenBlocked = Paints.Paints;
        return false;
    }

private:
    const PaintCounter& Paints;
};

// The start-up of the main window with the player's files in a home folder of its own.
struct StartUp {
    QTemporaryDir Home;
    RSeededRandom Random{1};
    RRecordingSound Sound;
    PaintCounter Paints;
    BlockWatcher Blocks{Paints};
    QTimer BoxCloser;
    QString BoxText; // the text of the message box the player was shown

    StartUp() {
        qputenv("HOME", Home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", Home.filePath(QStringLiteral(".config")).toUtf8());
        // QSettings looks at the environment once in a process.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           Home.filePath(QStringLiteral(".config")));
        // Plays the player's part: reads the box and closes it.
        QObject::connect(&BoxCloser, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                BoxText = box->text();
                box->done(QMessageBox::Ok);
            }
        });
        BoxCloser.start(10);
    }
    QString Documents() const { return Home.filePath(QStringLiteral("Documents/Quorvex/")); }
    QString Settings() const {
        return Home.filePath(QStringLiteral(".config/Quorvex/Quorvex.conf"));
    }

    // Shows the window, and lets it paint and run what start-up left pending.
    void Show(TForm1& form) {
        form.installEventFilter(&Paints);
        form.installEventFilter(&Blocks);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(Paints.Paints > 0);
        QCoreApplication::processEvents();
    }
};

QString CareerLine(const TForm1& form) {
    return form.MessageScreen->Grid.RowText(2).trimmed();
}

// What stands at path, and where a link leads, by kind and size.
QString Standing(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat link {
    }, target{};
    if (::lstat(name.constData(), &link) != 0)
        return QStringLiteral("nothing");
    const bool leads = ::stat(name.constData(), &target) == 0;
    return QStringLiteral("kind %1, %2 bytes, leading to kind %3")
        .arg(link.st_mode & S_IFMT)
        .arg(link.st_size)
        .arg(leads ? target.st_mode & S_IFMT : 0);
}

// The hostile files of the records' tests, but with a device of the test's own: a game
// that wrote through a link to /dev/zero would replace the system's.
bool PlaceHostileSettings(const QString& kind, const QString& path, const QString& home) {
    if (kind != u"endless device") {
        PlaceHostileFile(kind, path);
        return true;
    }
    const QString device = home + QStringLiteral("/zero");
    return ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0 &&
           QFile::link(device, path);
}

const QByteArray MutedSettings = "[sound]\nmuted=true\n";

} // namespace

class CareerStartUpTest : public QObject {
    Q_OBJECT

private slots:
    // Start-up runs before the window's first paint; the box must not stand over a
    // window that is still black.
    void DamagedRecordIsReportedOverAPaintedWindow() {
        StartUp startUp;
        QVERIFY(QDir().mkpath(startUp.Documents()));
        WriteAll(startUp.Documents() + QStringLiteral("record.txt"), "3\r\nthree\r\n");
        TForm1 form(startUp.Random, startUp.Sound);

        startUp.Show(form);
        QTRY_VERIFY(!startUp.BoxText.isEmpty());
        QVERIFY(startUp.Blocks.PaintsWhenBlocked > 0);
        QVERIFY2(startUp.BoxText.contains(startUp.Documents() + QStringLiteral("record.txt")) &&
                     startUp.BoxText.contains(QStringLiteral("line 2 ")),
                 qPrintable(startUp.BoxText));
        QCOMPARE(CareerLine(form), QStringLiteral("3 MISSIONS (0 COMPLETED)"));
    }

    // A save the window cannot resume is set aside with one message, and the game is fresh.
    void UnresumableSaveIsSetAside() {
        StartUp startUp;
        const QString save = startUp.Home.filePath(QStringLiteral("data/mission.sav"));
        QVERIFY(QDir().mkpath(startUp.Home.filePath(QStringLiteral("data"))));
        WriteAll(save, "no mission");
        TForm1 form(startUp.Random, startUp.Sound);
        form.KeepMissionIn(save);
        startUp.Show(form);
        QTRY_VERIFY(!startUp.BoxText.isEmpty());
        QCOMPARE(startUp.BoxText,
                 QStringLiteral("The saved mission %1 cannot be resumed: it is not a saved "
                                "mission. It is kept as %2.")
                     .arg(save, startUp.Home.filePath(QStringLiteral("data/mission-damaged.sav"))));
        QVERIFY(!QFile::exists(save));
        QCOMPARE(form.Game->Step, Steps::NewMission);
    }

    // A mission saved by one window comes back in the next, and is saved after the next
    // command; a second copy of the game leaves the save alone, and says so.
    void SavedMissionComesBack() {
        StartUp startUp;
        const QString save = startUp.Home.filePath(QStringLiteral("data/mission.sav"));
        QByteArray saved;
        QList<RScreenContents> screens;
        {
            TForm1 form(startUp.Random, startUp.Sound);
            form.KeepMissionIn(save);
            startUp.Show(form);
            form.Button5->click();
            saved = ReadAll(save);
            QCOMPARE(saved, form.Game->SavedMission());
            screens = {form.MessageScreen->Grid.Contents(), form.StatusScreen->Grid.Contents()};

            RSeededRandom otherRandom(2);
            TForm1 second(otherRandom, startUp.Sound);
            second.KeepMissionIn(save);
            startUp.Show(second);
            QTRY_VERIFY(startUp.BoxText.startsWith(
                QStringLiteral("Another copy of Quorvex is running and keeps the mission")));
            second.Button5->click();
            QCOMPARE(ReadAll(save), saved);
        }
        RSeededRandom laterRandom(3);
        TForm1 form(laterRandom, startUp.Sound);
        form.KeepMissionIn(save);
        startUp.Show(form);
        QTRY_COMPARE(form.Game->Step, Steps::WaitingForCommand);
        QCOMPARE(form.Game->SavedMission(), saved);
        QCOMPARE((QList<RScreenContents>{form.MessageScreen->Grid.Contents(),
                                         form.StatusScreen->Grid.Contents()}),
                 screens);
        QVERIFY(!form.Button5->isVisible());
    }

    void SoundRecordShowsNoBox() {
        StartUp startUp;
        QVERIFY(QDir().mkpath(startUp.Documents()));
        WriteAll(startUp.Documents() + QStringLiteral("record.txt"),
                 "4\r\n2\r\n1012\r\n1\r\n0\r\n1\r\n1857\r\n");
        TForm1 form(startUp.Random, startUp.Sound);

        startUp.Show(form);
        QCOMPARE(startUp.Blocks.PaintsWhenBlocked, -1);
        QCOMPARE(CareerLine(form), QStringLiteral("4 MISSIONS (2 COMPLETED)"));
    }

    // Where no documents folder can be made, the record is read from the current folder,
    // where the mission end writes it.
    void WithoutADocumentsFolderTheCurrentFolderHoldsTheRecord() {
        StartUp startUp;
        WriteAll(startUp.Home.filePath(QStringLiteral("Documents")), "not a folder");
        QTemporaryDir current;
        WriteAll(current.filePath(QStringLiteral("record.txt")),
                 "6\r\n1\r\n900\r\n0\r\n1\r\n0\r\n900\r\n");
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current.path()));
        TForm1 form(startUp.Random, startUp.Sound);

        startUp.Show(form);
        QVERIFY(QDir::setCurrent(previous));
        QCOMPARE(CareerLine(form), QStringLiteral("6 MISSIONS (1 COMPLETED)"));
    }

    // What stands in the place of the settings, or of the lock taken to write them, is no
    // regular file: the game starts all the same, and the sound switch neither waits for
    // it nor changes it. Settings that cannot be read count as none, and sound is on.
    void SettingsThatAreNoFileCountAsNone_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("inPlaceOfTheLock");
        for (const QString& kind : HostileFileKinds()) {
            QTest::addRow("%s as the settings", qPrintable(kind)) << kind << false;
            QTest::addRow("%s as their lock", qPrintable(kind)) << kind << true;
        }
    }
    void SettingsThatAreNoFileCountAsNone() {
        QFETCH(QString, kind);
        QFETCH(bool, inPlaceOfTheLock);
        StartUp startUp;
        QVERIFY(QDir().mkpath(QFileInfo(startUp.Settings()).path()));
        const QString hostile = startUp.Settings() + (inPlaceOfTheLock ? ".lock" : "");
        if (!PlaceHostileSettings(kind, hostile, startUp.Home.path()))
            QSKIP("No device can be made here.");
        if (inPlaceOfTheLock)
            WriteAll(startUp.Settings(), MutedSettings);
        const QString before = Standing(hostile);
        TForm1 form(startUp.Random, startUp.Sound);

        startUp.Show(form);
        QCOMPARE(CareerLine(form), QStringLiteral("0 MISSIONS (0 COMPLETED)"));
        QCOMPARE(form.Muted, inPlaceOfTheLock);
        form.SoundButton->click();
        QCOMPARE(form.Muted, !inPlaceOfTheLock);
        QCOMPARE(Standing(hostile), before);
        if (inPlaceOfTheLock)
            QCOMPARE(ReadAll(startUp.Settings()), MutedSettings);
    }

    // A link to a settings file elsewhere is the player's own arrangement: read and kept.
    void ALinkToTheSettingsIsFollowed() {
        StartUp startUp;
        QVERIFY(QDir().mkpath(QFileInfo(startUp.Settings()).path()));
        const QString elsewhere = startUp.Home.filePath(QStringLiteral("my-quorvex.conf"));
        WriteAll(elsewhere, MutedSettings);
        QVERIFY(QFile::link(elsewhere, startUp.Settings()));
        TForm1 form(startUp.Random, startUp.Sound);

        startUp.Show(form);
        QVERIFY(form.Muted);
        form.SoundButton->click();
        QVERIFY(QFileInfo(startUp.Settings()).isSymLink());
        QVERIFY2(ReadAll(elsewhere).contains("muted=false"), ReadAll(elsewhere).constData());
    }
};

QTEST_MAIN(CareerStartUpTest)
#include "CareerStartUpTest.moc"
