#include "PaintCounter.h"
#include "RecordingSound.h"
#include "TForm1.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
};

QTEST_MAIN(CareerStartUpTest)
#include "CareerStartUpTest.moc"
