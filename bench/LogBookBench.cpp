// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the opening of the captain's log book beside its floor and prints both and their ratio:
// - a long mission's log (5000 entries) beside a window of the same size showing the same
//   captions in a plain list;
// - the longest log the reader accepts (1.6 million entries without text, a 30 MiB file; the
//   first argument sets another count) beside a list view of as many rows of one height,
//   the least any view of them costs. The memory the open book holds is printed beside the size
//   of the file.
#include "Median.h"
#include "TForm2.h"
#include "TextFormat.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QFile>
#include <QListView>
#include <QListWidget>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int LongEntries = 5000;
constexpr int LongestEntries = 1'600'000;
// "{2300.0000}" and "{end}", each with CR LF: an entry without text in the file.
constexpr double FileBytesPerEmptyEntry = 20;

QList<RLogData> LongLog() {
    QList<RLogData> log;
    for (int i = 0; i < LongEntries; ++i)
        log.append({2300 + i * 0.01, "SHORT RANGE SCAN ...\r\nCONDITION GREEN\r\n\r\n"});
    return log;
}

QList<RLogData> LongestLog(int entries) {
    QList<RLogData> log;
    log.reserve(entries);
    for (int i = 0; i < entries; ++i)
        log.append({2300 + i * 0.0001, QString()});
    return log;
}

// The captions of the longest log, made only for the rows a view asks for.
class RCaptions : public QAbstractListModel {
public:
    explicit RCaptions(int rows) : Rows(rows) {}
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Rows; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        return Fmt("STARDATE : %9.4f", 2300 + index.row() * 0.0001);
    }

private:
    int Rows;
};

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

// The resident memory of the program in MiB.
double ResidentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// The memory the open window holds beyond what the program held before it opened.
double MemoryToOpen(QWidget& window) {
    const double before = ResidentMiB();
    window.show();
    QCoreApplication::processEvents();
    window.repaint();
    const double taken = ResidentMiB() - before;
    window.close();
    QCoreApplication::processEvents();
    return taken;
}

void BenchLongLog() {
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
                LongEntries, show, floor, show / floor);
}

void BenchLongestLog(int entries) {
    const QList<RLogData> log = LongestLog(entries);
    TForm2 logBook(log);
    RCaptions captions(entries);
    QListView list;
    list.setFixedSize(592, 530);
    list.setUniformItemSizes(true);

    const double memory = MemoryToOpen(logBook);
    constexpr int Rounds = 3;
    std::vector<double> shows, floors;
    for (int round = 0; round < Rounds; ++round) {
        shows.push_back(TimeShow(logBook, [] {}));
        floors.push_back(TimeShow(list, [&] {
            list.setModel(nullptr);
            list.setModel(&captions);
        }));
    }
    const double show = Median(shows);
    const double floor = Median(floors);
    std::printf("captain's log book of %d entries: %.1f ms, uniform list view floor: %.1f ms, "
                "ratio %.2f; memory it holds open: %.1f MiB for a file of %.1f MiB\n",
                entries, show, floor, show / floor, memory,
                entries * FileBytesPerEmptyEntry / (1 << 20));
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int longest = argc > 1 ? QByteArray(argv[1]).toInt() : LongestEntries;

    BenchLongLog();
    BenchLongestLog(longest);
    return 0;
}
