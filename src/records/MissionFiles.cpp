#include "MissionFiles.h"
#include "CareerRecord.h"
#include "LogFile.h"

QStringList SaveMissionFiles(const RQuorvex& game, const QDateTime& now) {
    QStringList problems;
    const QString record = SaveCareerRecord(game, CareerRecordPath(game.DocumentsFolder));
    if (!record.isEmpty())
        problems.append(record);
    const RLogFileWrite log = WriteLogFile(game, game.DocumentsFolder, now);
    if (!log.Problem.isEmpty())
        problems.append(log.Problem);
    return problems;
}
