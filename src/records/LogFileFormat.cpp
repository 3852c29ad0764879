#include "LogFileFormat.h"
#include "TextFormat.h"

QByteArray LogFileBody(const QList<RLogData>& log) {
    QByteArray body;
    for (const RLogData& entry : log) {
        body += Fmt("{%9.4f}\r\n", entry.Stardate).toUtf8();
        body += entry.Text.toUtf8();
        body += "{end}\r\n";
    }
    return body;
}
