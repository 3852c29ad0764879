#include "CareerRecord.h"
#include "TextFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>

namespace {

// The counters in the order of the record's lines.
constexpr std::array<int RQuorvex::*, 7> RecordLines = {
    &RQuorvex::MissionsPlayed, &RQuorvex::MissionsWon,  &RQuorvex::BestRating,
    &RQuorvex::GoldMedals,     &RQuorvex::SilverMedals, &RQuorvex::BronzeMedals,
    &RQuorvex::RatingTotal,
};

// Why a line is not a counter, or empty text when it is one.
QString LineProblem(const QStringList& lines, qsizetype index, int& value) {
    if (index >= lines.size())
        return QStringLiteral("it is missing");
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString line = lines[index].trimmed();
    if (!wholeNumber.match(line).hasMatch())
        return QStringLiteral("it is not a whole number");
    bool ok = false;
    value = line.toInt(&ok);
    return ok ? QString() : QStringLiteral("the number is too large");
}

} // namespace

QString CareerRecordPath(const QString& documentsFolder) {
    return documentsFolder + QStringLiteral("record.txt");
}

QString LoadCareerRecord(RQuorvex& game, const QString& path) {
    for (int RQuorvex::*counter : RecordLines)
        game.*counter = 0;
    if (!QFileInfo::exists(path))
        return QString();
    QString text;
    if (QString problem = ReadTextFile(path, text); !problem.isEmpty())
        return problem;
    const QStringList lines = TextLines(text);
    for (qsizetype i = 0; i < qsizetype(RecordLines.size()); ++i) {
        int value = 0;
        const QString problem = LineProblem(lines, i, value);
        if (!problem.isEmpty())
            return QStringLiteral("The career record %1 is damaged at line %2: %3. The counters "
                                  "from that line on start at 0.")
                .arg(QDir::toNativeSeparators(path))
                .arg(i + 1)
                .arg(problem);
        game.*RecordLines[i] = value;
    }
    return QString();
}

QString SaveCareerRecord(const RQuorvex& game, const QString& path) {
    QByteArray body;
    for (int RQuorvex::*counter : RecordLines)
        body += QByteArray::number(game.*counter) + "\r\n";
    return WriteTextFile(path, body);
}
