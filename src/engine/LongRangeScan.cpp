#include "RQuorvex.h"
#include "TextFormat.h"

void RQuorvex::LongRangeScan() {
    RTextScreen& screen = Host.Screen(RScreen::LongRange);
    if (DeviceDamage[2] < 0) {
        Report(QStringLiteral("LONG RANGE SENSORS ARE INOPERABLE"), Colours::White, false, false);
        screen.Deactivate();
        Step = 4;
        return;
    }

    screen.Activate();
    SeparatorLine = QString(19, u'.');
    Report(Fmt("LONG RANGE SENSOR SCAN FOR QUADRANT %d,%d", QuadrantRow, QuadrantCol),
           Colours::White, false, false);
    Report(SeparatorLine, Colours::White, false, false);

    screen.ClearScreen();
    screen.WriteLine(QStringLiteral("LONG RANGE SENSOR"), Colours::White);
    screen.WriteLine(QString(), Colours::White);
    screen.WriteLine(Fmt("QUADRANT %d,%d", QuadrantRow, QuadrantCol), Colours::White);
    screen.WriteLine(SeparatorLine, Colours::White);

    for (int row = QuadrantRow - 1; row <= QuadrantRow + 1; ++row) {
        QStringList cells;
        for (int col = QuadrantCol - 1; col <= QuadrantCol + 1; ++col) {
            screen.WriteText(QStringLiteral(": "), Colours::White);
            cells.append(LongRangeCell(row, col));
        }
        screen.WriteLine(QStringLiteral(":"), Colours::White);
        Report(QStringLiteral(": ") + cells.join(QStringLiteral(" : ")) + QStringLiteral(" :"),
               Colours::White, false, false);
        Report(SeparatorLine, Colours::White, false, false);
        screen.WriteLine(SeparatorLine, Colours::White);
    }
    Step = 4;
}

// Shows one quadrant of the scan, records it, and returns its three-character text.
QString RQuorvex::LongRangeCell(int row, int col) {
    RTextScreen& screen = Host.Screen(RScreen::LongRange);
    if (row < 1 || row > 8 || col < 1 || col > 8) {
        screen.WriteText(QString(4, u' '), Colours::White);
        return QString(3, u' ');
    }
    const int code = Galaxy[row - 1][col - 1];
    GalaxyRecord[row - 1][col - 1] = code;
    const QString text = Fmt("%03d", code);
    screen.WriteText(text + u' ', RecordCellColour(row, col, code));
    return text;
}

RColour RQuorvex::RecordCellColour(int row, int col, int code) const {
    return QuadrantCodeColour(code, row == QuadrantRow && col == QuadrantCol);
}

RColour RQuorvex::QuadrantCodeColour(int code, bool shipsQuadrant) {
    if (shipsQuadrant)
        return Colours::Cyan;
    if (code >= 100)
        return Colours::Red;
    if (code >= 10)
        return Colours::Green;
    return Colours::White;
}
