// Times the start of the game, from launching the process to its first painted main
// window, beside the same for two minimal Qt window programs, and prints the ratios: one
// window is empty, the other shows one line of text and so pays the font set-up too.
#include "Application.h"
#include "DesktopSound.h"
#include "Median.h"
#include "TForm1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Ends the program as soon as its window has been painted once.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            std::puts("painted");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

int RunChild(const QString& kind, int argc, char** argv) {
    QApplication application(argc, argv);
    FirstPaint firstPaint;
    if (kind == QStringLiteral("game")) {
        SetUpApplication(application);
        RSeededRandom random(RSeededRandom::ClockSeed());
        // The game's own sound: what it readies must not delay the first paint.
        RDesktopSound sound(QStringLiteral(QUORVEX_GAME));
        TForm1 form(random, sound);
        form.installEventFilter(&firstPaint);
        form.show();
        return application.exec();
    }
    QWidget window;
    window.resize(1018, 740);
    if (kind == QStringLiteral("text")) {
        auto* line = new QLabel(QStringLiteral("YOUR ORDERS ARE AS FOLLOWS:"), &window);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        line->setFont(font);
    }
    window.installEventFilter(&firstPaint);
    window.show();
    return application.exec();
}

// Milliseconds from launching a child to its word that it has painted.
double TimeStart(const QString& program, const QString& kind) {
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(program, {QStringLiteral("--child"), kind});
    while (!child.readAllStandardOutput().contains("painted"))
        child.waitForReadyRead(10000);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    child.waitForFinished();
    return elapsed;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return RunChild(QString::fromLatin1(argv[2]), 1, argv);

    QCoreApplication application(argc, argv);
    const QString program = QCoreApplication::applicationFilePath();
    std::vector<double> games, minimals, texts;
    for (int round = 0; round < 31; ++round) {
        games.push_back(TimeStart(program, QStringLiteral("game")));
        minimals.push_back(TimeStart(program, QStringLiteral("minimal")));
        texts.push_back(TimeStart(program, QStringLiteral("text")));
    }
    const double game = Median(games);
    const double minimal = Median(minimals);
    const double text = Median(texts);
    std::printf("start to first paint: game %.1f ms, minimal window %.1f ms (ratio %.2f), "
                "window with a line of text %.1f ms (ratio %.2f; aim: at most 1.3)\n",
                game, minimal, game / minimal, text, game / text);
    return 0;
}
