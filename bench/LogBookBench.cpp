// Times the opening of the captain's log book on a long log (5000 entries) beside its floor,
// a window of the same size showing the same captions in a plain list, and prints both
// and their ratio.
#include "Median.h"
#include "TForm2.h"
#include "TextFormat.h"

#include <QApplication>
#include <QListWidget>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Entries = 5000;

QList<RLogData> LongLog() {
    QList<RLogData> log;
    for (int i = 0; i < Entries; ++i)
        log.append({2300 + i * 0.01, "SHORT RANGE SCAN ...\r\nCONDITION GREEN\r\n\r\n"});
    return log;
}

// Milliseconds from the start of work to the window laid out and painted in full; the
// window is closed afterwards, outside the time.
template <typename Work> double TimeShow(QWidget& window, Work work) {
    const auto start = Clock::now();
    work();
    window.show();
    QCoreApplication::processEvents();
    window.repaint();
    const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
    window.close();
    QCoreApplication::processEvents();
    return spent.count();
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QList<RLogData> log = LongLog();
    TForm2 logBook(log);
    QWidget plain;
    plain.setFixedSize(logBook.size());
    QListWidget list(&plain);
    list.setGeometry(0, 0, 592, 530);

    constexpr int Rounds = 15;
    std::vector<double> shows, floors;
    for (int round = 0; round < Rounds; ++round) {
        shows.push_back(TimeShow(logBook, [] {}));
        floors.push_back(TimeShow(plain, [&] {
            list.clear();
            for (const RLogData& entry : log)
                list.addItem(Fmt("STARDATE : %9.4f", entry.Stardate));
        }));
    }
    const double show = Median(shows);
    const double floor = Median(floors);
    std::printf("captain's log book of %d entries: %.1f ms, plain list floor: %.1f ms, "
                "ratio %.2f\n",
                Entries, show, floor, show / floor);
    return 0;
}
