// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RCategoryPanel.h"
#include "ScreenReader.h"
#include "TForm2.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

const QList<RLogData> ThreeEntries = {
    {2300, "YOUR ORDERS ARE AS FOLLOWS:\r\n\r\nNOW ENTERING VEGA IV QUADRANT ...\r\n"},
    {2301.4, ""},
    {2345.6789, "CONGRATULATIONS, CAPTAIN!\r\n"},
};

// A log of count entries a day apart, each with the given text.
QList<RLogData> LogOf(int count, const QString& text = QStringLiteral("LINE\r\n")) {
    QList<RLogData> log;
    for (int i = 0; i < count; ++i)
        log.append({2300.0 + i, text});
    return log;
}

QString Lines(int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("LINE %1\r\n").arg(i);
    return text;
}

QModelIndex EntryAt(const TForm2& form, int row) {
    return form.Entries->index(row, 0);
}

QStringList CaptionsOf(const TForm2& form) {
    QStringList captions;
    for (int row = 0; row < form.Entries->rowCount(); ++row)
        captions.append(EntryAt(form, row).data().toString());
    return captions;
}

QList<bool> OpenOf(const TForm2& form) {
    QList<bool> open;
    for (int row = 0; row < form.Entries->rowCount(); ++row)
        open.append(EntryAt(form, row).data(RCategoryPanel::OpenRole).toBool());
    return open;
}

QFont FixedPitch() {
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("DejaVu Sans Mono"));
    return font;
}

// An open panel shows every line of its text, and the empty line after the last line end,
// in the fixed-pitch font.
int HeightOf(const RLogData& entry, bool open) {
    const int lines = static_cast<int>(entry.Text.count(u'\n')) + 1;
    return RCategoryPanel::CaptionHeight + (open ? lines * QFontMetrics(FixedPitch()).height() : 0);
}

// Every panel starts where the one above it ends, at the full width of the group, as high
// as its caption bar and, when open, its text.
void VerifyStacked(const TForm2& form, const QList<RLogData>& log) {
    const RCategoryPanelGroup& group = *form.CategoryPanelGroup1;
    int top = group.visualRect(EntryAt(form, 0)).top();
    for (int row = 0; row < form.Entries->rowCount(); ++row) {
        const QRect panel = group.visualRect(EntryAt(form, row));
        QCOMPARE(panel.top(), top);
        QCOMPARE(panel.left(), 0);
        QCOMPARE(panel.width(), group.viewport()->width());
        QCOMPARE(panel.height(), HeightOf(log[row], OpenOf(form)[row]));
        top += panel.height();
    }
}

QPoint CaptionOf(const TForm2& form, int row) {
    return form.CategoryPanelGroup1->visualRect(EntryAt(form, row)).topLeft() +
           QPoint(40, RCategoryPanel::CaptionHeight / 2);
}

void ShowActive(TForm2& form) {
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

// What the group shows, as the player's screen has it.
QImage Shot(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The label that each open panel used to hold: its text in the fixed-pitch font, at left 10
// below the caption bar, on the page's colour, at the screen's pixel ratio.
QImage TextAsALabelShowsIt(const QString& text, QSize size, qreal pixelRatio) {
    QWidget page;
    page.setAutoFillBackground(true);
    page.setBackgroundRole(QPalette::Base);
    page.resize(size);
    QLabel label(&page);
    label.setFont(FixedPitch());
    label.setTextFormat(Qt::PlainText);
    label.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    label.move(10, 0);
    label.adjustSize();
    QImage image(size * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    page.render(&image);
    return image;
}

// The share of pixels of two pictures of the same size that differ by more than a shade.
double Differing(const QImage& one, const QImage& other) {
    int differing = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            differing += qAbs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y))) > 64;
    return double(differing) / (one.width() * one.height());
}

} // namespace

class CaptainLogBookTest : public QObject {
    Q_OBJECT

private slots:
    void Design() {
        const QList<RLogData> log;
        TForm2 form(log);
        QCOMPARE(form.windowTitle(), QStringLiteral("CAPTAIN LOG BOOK"));
        QCOMPARE(form.size(), QSize(592, 574));
        QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(form.CategoryPanelGroup1->geometry(), QRect(0, 0, 592, 530));
        QCOMPARE(form.Button1->geometry(), QRect(224, 536, 129, 33));
        QCOMPARE(form.Button1->text(), QStringLiteral("Back"));
    }

    void OnePanelPerEntry_data() {
        QTest::addColumn<QList<RLogData>>("log");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("one entry") << QList<RLogData>{{3000, "YOUR ORDERS ARE AS FOLLOWS:\r\n"}}
                                   << QStringList{"STARDATE : 3000.0000"};
        QTest::newRow("three entries, one without text")
            << ThreeEntries
            << QStringList{"STARDATE : 2300.0000", "STARDATE : 2301.4000", "STARDATE : 2345.6789"};
        QTest::newRow("the newest without text")
            << QList<RLogData>{{3000, "A\r\n"}, {3000.25, ""}}
            << QStringList{"STARDATE : 3000.0000", "STARDATE : 3000.2500"};
        QTest::newRow("stardates narrower than nine characters")
            << QList<RLogData>{{5, "A\r\n"}, {12345.6789, "B\r\n"}}
            << QStringList{"STARDATE :    5.0000", "STARDATE : 12345.6789"};
        QTest::newRow("no entries") << QList<RLogData>{} << QStringList{};
    }
    // The oldest entry is at the top; only the newest is open and shows its lines. The
    // panels are drawn, not made of widgets: the group holds none.
    void OnePanelPerEntry() {
        QFETCH(QList<RLogData>, log);
        QFETCH(QStringList, captions);
        TForm2 form(log);
        form.show();

        QCOMPARE(CaptionsOf(form), captions);
        QList<bool> open(log.size(), false);
        if (!open.isEmpty())
            open.last() = true;
        QCOMPARE(OpenOf(form), open);
        if (!log.isEmpty())
            VerifyStacked(form, log);
        QVERIFY(form.CategoryPanelGroup1->viewport()->findChildren<QWidget*>().isEmpty());
    }

    void LooksLikeCategoryPanels() {
        TForm2 form(ThreeEntries);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const RCategoryPanelGroup& group = *form.CategoryPanelGroup1;
        const QImage shot = Shot(*group.viewport());
        const qreal ratio = shot.devicePixelRatio();
        const QPalette palette = group.palette();
        const auto pixel = [&](int x, int y) { return shot.pixel(QPoint(x, y) * ratio); };

        // Every caption bar is shaded from light to the button's colour above a dividing
        // line, with its caption on the left.
        for (int row = 0; row < 3; ++row) {
            const QRect panel = group.visualRect(EntryAt(form, row));
            QCOMPARE(pixel(300, panel.top()), palette.color(QPalette::Light).rgb());
            QCOMPARE(pixel(300, panel.top() + RCategoryPanel::CaptionHeight - 1),
                     palette.color(QPalette::Mid).rgb());
            int ink = 0;
            for (int x = 8; x < 150; ++x)
                ink += pixel(x, panel.top() + 12) == palette.color(QPalette::ButtonText).rgb();
            QVERIFY(ink > 10);
        }
        // The open panel shows its text as a label of it did; below the panels is the
        // window's face.
        const QRect newest = group.visualRect(EntryAt(form, 2));
        const QRect text(0, newest.top() + RCategoryPanel::CaptionHeight, newest.width(),
                         newest.height() - RCategoryPanel::CaptionHeight);
        const QImage shown = shot.copy(QRect(text.topLeft() * ratio, text.size() * ratio));
        const QImage label = TextAsALabelShowsIt(ThreeEntries[2].Text, text.size(), ratio);
        QVERIFY(Differing(label, QImage(shown.size(), QImage::Format_RGB32)) > 0.01);
        QVERIFY2(Differing(shown, label) < 0.005,
                 qPrintable(QString::number(Differing(shown, label))));
        QCOMPARE(pixel(300, newest.bottom() + 10), palette.color(QPalette::Window).rgb());
    }

    // A click on a caption bar opens or closes that panel and moves the ones below it.
    void ClickingACaptionTogglesItsPanel() {
        TForm2 form(ThreeEntries);
        form.show();
        QWidget* panels = form.CategoryPanelGroup1->viewport();

        QTest::mouseClick(panels, Qt::LeftButton, {}, CaptionOf(form, 0));
        QCOMPARE(OpenOf(form), (QList<bool>{true, false, true}));
        VerifyStacked(form, ThreeEntries);

        // A click below the caption bar, on the text, changes nothing.
        const QRect first = form.CategoryPanelGroup1->visualRect(EntryAt(form, 0));
        QTest::mouseClick(panels, Qt::LeftButton, {}, {40, first.bottom() - 2});
        QCOMPARE(OpenOf(form), (QList<bool>{true, false, true}));

        QTest::mouseClick(panels, Qt::LeftButton, {}, CaptionOf(form, 2));
        QTest::mouseClick(panels, Qt::LeftButton, {}, CaptionOf(form, 0));
        QCOMPARE(OpenOf(form), (QList<bool>{false, false, false}));
        VerifyStacked(form, ThreeEntries);
        QCOMPARE(form.CategoryPanelGroup1->visualRect(EntryAt(form, 2)).bottom() + 1,
                 3 * RCategoryPanel::CaptionHeight);
    }

    void KeysOpenAndCloseEntries_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<bool>>("open");
        QTest::addColumn<int>("current");
        QTest::newRow("nothing pressed") << QList<int>{} << QList<bool>{false, false, true} << 2;
        QTest::newRow("Space closes the newest")
            << QList<int>{Qt::Key_Space} << QList<bool>{false, false, false} << 2;
        QTest::newRow("Up moves, Space opens") << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Space}
                                               << QList<bool>{true, false, true} << 0;
        QTest::newRow("Home, Down, Enter") << QList<int>{Qt::Key_Home, Qt::Key_Down, Qt::Key_Return}
                                           << QList<bool>{false, true, true} << 1;
        QTest::newRow("Left closes, Right opens")
            << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right}
            << QList<bool>{false, true, false} << 1;
        QTest::newRow("Enter twice")
            << QList<int>{Qt::Key_Enter, Qt::Key_Enter} << QList<bool>{false, false, true} << 2;
    }
    // The book opens with the keyboard on the newest entry; arrows move between entries
    // and Space, Enter and Right and Left open and close them.
    void KeysOpenAndCloseEntries() {
        QFETCH(QList<int>, keys);
        QFETCH(QList<bool>, open);
        QFETCH(int, current);
        TForm2 form(ThreeEntries);
        ShowActive(form);
        QVERIFY(form.CategoryPanelGroup1->hasFocus());
        for (int key : keys)
            QTest::keyClick(form.CategoryPanelGroup1, Qt::Key(key));
        QCOMPARE(OpenOf(form), open);
        QCOMPARE(form.CategoryPanelGroup1->currentIndex().row(), current);
        QVERIFY(form.isVisible());
        VerifyStacked(form, ThreeEntries);
    }

    // The entry the keyboard is on is marked along its caption bar.
    void TheKeyboardsEntryIsMarked() {
        TForm2 form(ThreeEntries);
        ShowActive(form);
        QTest::keyClick(form.CategoryPanelGroup1, Qt::Key_Up);
        const QImage shot = Shot(*form.CategoryPanelGroup1->viewport());
        const auto barEdge = [&](int row) {
            const QRect panel = form.CategoryPanelGroup1->visualRect(EntryAt(form, row));
            const QRect edge(200, panel.top() + 2, 300, 1);
            return shot.copy(QRect(edge.topLeft() * shot.devicePixelRatio(),
                                   edge.size() * shot.devicePixelRatio()));
        };
        QVERIFY(barEdge(1) != barEdge(0));
    }

    // Tab goes from the entries to "Back" and back again.
    void TabReachesTheEntries() {
        TForm2 form(ThreeEntries);
        ShowActive(form);
        QTest::keyClick(&form, Qt::Key_Tab);
        QVERIFY(form.Button1->hasFocus());
        QTest::keyClick(&form, Qt::Key_Tab);
        QVERIFY(form.CategoryPanelGroup1->hasFocus());
        QTest::keyClick(form.CategoryPanelGroup1, Qt::Key_Space);
        QCOMPARE(OpenOf(form), (QList<bool>{false, false, false}));
    }

    // A screen reader finds every entry named by its caption, can open and close it, and
    // reads the text of an open one.
    void AScreenReaderReadsAndTogglesEntries() {
        const RScreenReader reader;
        TForm2 form(ThreeEntries);
        form.show();
        QAccessibleInterface* group =
            QAccessible::queryAccessibleInterface(form.CategoryPanelGroup1);
        QVERIFY(group);
        QCOMPARE(group->childCount(), 3);
        for (int row = 0; row < 3; ++row) {
            QAccessibleInterface* entry = group->child(row);
            QCOMPARE(entry->text(QAccessible::Name), CaptionsOf(form)[row]);
            QCOMPARE(entry->role(), QAccessible::ListItem);
            QVERIFY(entry->actionInterface());
            QVERIFY(entry->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::toggleAction()));
        }
        QAccessibleInterface* newest = group->child(2);
        QVERIFY(newest->state().selected);
        QCOMPARE(newest->text(QAccessible::Description),
                 QStringLiteral("CONGRATULATIONS, CAPTAIN!\n"));

        QAccessibleInterface* first = group->child(0);
        QVERIFY(!first->state().selected);
        QCOMPARE(first->text(QAccessible::Description), QString());
        first->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(OpenOf(form), (QList<bool>{true, false, true}));
        QVERIFY(first->state().selected);
        QCOMPARE(
            first->text(QAccessible::Description),
            QString(ThreeEntries[0].Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        newest->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(OpenOf(form), (QList<bool>{true, false, false}));
        VerifyStacked(form, ThreeEntries);
    }

    void OpensWithTheNewestInSight_data() {
        QTest::addColumn<QList<RLogData>>("log");
        QTest::newRow("a few entries") << LogOf(3);
        QTest::newRow("more entries than fit") << LogOf(23);
        QTest::newRow("a long mission") << LogOf(200);
        QTest::newRow("the newest taller than the book")
            << LogOf(30) + QList<RLogData>{{2400, Lines(100)}};
    }
    // The newest entry is in sight, from its caption down as far as the book reaches, and
    // the group scrolls to the others.
    void OpensWithTheNewestInSight() {
        QFETCH(QList<RLogData>, log);
        TForm2 form(log);
        form.show();
        const RCategoryPanelGroup& group = *form.CategoryPanelGroup1;
        const QRect inSight = group.viewport()->rect();
        const QRect newest = group.visualRect(EntryAt(form, static_cast<int>(log.size()) - 1));
        QCOMPARE(newest.height(), HeightOf(log.last(), true));
        QCOMPARE(inSight.intersected(newest),
                 newest.intersected(QRect(newest.topLeft(), inSight.size())));
        VerifyStacked(form, log);
        QCOMPARE(group.verticalScrollBar()->maximum() > 0, log.size() > 3);
    }

    void ClosingEmptiesTheGroup_data() {
        QTest::addColumn<bool>("byEsc");
        QTest::newRow("Back") << false;
        QTest::newRow("Esc") << true;
    }
    // The next showing starts afresh: the same panels, the newest open again.
    void ClosingEmptiesTheGroup() {
        QFETCH(bool, byEsc);
        TForm2 form(ThreeEntries);
        form.show();
        QTest::mouseClick(form.CategoryPanelGroup1->viewport(), Qt::LeftButton, {},
                          CaptionOf(form, 0));
        if (byEsc)
            QTest::keyClick(form.CategoryPanelGroup1, Qt::Key_Escape);
        else
            QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.Entries->rowCount(), 0);
        QVERIFY(form.CategoryPanelGroup1->selectionModel()->selectedIndexes().isEmpty());

        form.show();
        QCOMPARE(OpenOf(form), (QList<bool>{false, false, true}));
        VerifyStacked(form, ThreeEntries);
    }
};

QTEST_MAIN(CaptainLogBookTest)
#include "CaptainLogBookTest.moc"
