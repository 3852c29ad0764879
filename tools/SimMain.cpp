// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SimDriver.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>
#include <cstring>

namespace {

// The result is the program's exit status: main returns it directly, and it equals the status Run
// gives for a bad command.
int Usage(const char* problem) {
    std::fprintf(stderr,
                 "quorvex-sim: %s\nusage: quorvex-sim [--seed N] [--draws FILE] [--docs DIR]\n",
                 problem);
    return 2;
}

// The draws of a file: decimal numbers in [0, 1) separated by white space.
bool ReadDraws(const char* path, std::vector<double>& draws) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Simplifying turns each run of tabs, line ends and blanks into one blank, so the numbers may
    // be spread over lines. An empty file yields one empty word, skipped below, and so an empty
    // list rather than a failure.
    for (const QByteArray& word : file.readAll().simplified().split(' ')) {
        if (word.isEmpty())
            continue;
        bool ok = false;
        const double draw = word.toDouble(&ok);
        // Written as a negated range so that NaN, which fails both comparisons, is refused too; 0
        // passes and 1 does not.
        if (!ok || !(draw >= 0 && draw < 1))
            return false;
        draws.push_back(draw);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<RRandomSource> random;
    QString documentsFolder;
    for (int i = 1; i < argc; ++i) {
        // Every option takes a value, so an option in last place is an error; this also guards the
        // reads of argv[i + 1].
        if (i + 1 >= argc)
            return Usage("bad arguments");
        if (std::strcmp(argv[i], "--docs") == 0) {
            if (!documentsFolder.isEmpty() || argv[i + 1][0] == '\0')
                return Usage("bad arguments");
            documentsFolder = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        // One source of draws at most: --seed and --draws exclude each other, and neither may be
        // repeated.
        if (random)
            return Usage("bad arguments");
        if (std::strcmp(argv[i], "--seed") == 0) {
            bool ok = false;
            const qulonglong seed = QByteArray(argv[++i]).toULongLong(&ok);
            if (!ok)
                return Usage("the seed must be a whole number");
            random = std::make_unique<RSeededRandom>(seed);
        } else if (std::strcmp(argv[i], "--draws") == 0) {
            std::vector<double> draws;
            if (!ReadDraws(argv[++i], draws))
                return Usage("cannot read the draws file");
            random = std::make_unique<RScriptedRandom>(std::move(draws));
        } else {
            return Usage("bad arguments");
        }
    }
    // The driver dereferences the source in its constructor, so there must be one even without an
    // option.
    if (!random)
        random = std::make_unique<RSeededRandom>(RSeededRandom::ClockGalaxy());
    RSimDriver driver(std::move(random), documentsFolder);
    return driver.Run(stdin);
}
