#include "DocumentsFolder.h"

#include <QDir>
#include <QStandardPaths>

QString FindDocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir(documents).exists())
        return QString();
    // Only the last level is ours to make; the documents folder itself belongs to the user.
    QDir(documents).mkdir(QStringLiteral("Quorvex"));
    return documents + QStringLiteral("/Quorvex/");
}
