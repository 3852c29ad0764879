/*
 * Drives the log book window as a user would: builds a TForm2 on a list of log entries, shows it,
 * sends clicks and key presses, then compares the panels' captions, collapsed states and geometry.
 * The form gets its log at construction, but the tests look at the panels after show(), and
 * closing the form is expected to empty the group until the next show(). The helpers walk the
 * group in panel order, so one list comparison covers the number and order of the panels as well
 * as their state.
 */
#include "TForm2.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Stardates with no, one and four decimals, and a middle entry without text, so that captions and
// heights are tried on uneven input. The texts end their lines with CR LF, which the labels turn
// into plain LF.
const QList<RLogData> ThreeEntries = {
    {2300, "YOUR ORDERS ARE AS FOLLOWS:\r\n\r\nNOW ENTERING VEGA IV QUADRANT ...\r\n"},
    {2301.4, ""},
    {2345.6789, "CONGRATULATIONS, CAPTAIN!\r\n"},
};

QStringList CaptionsOf(const RCategoryPanelGroup& group) {
    QStringList captions;
    for (const RCategoryPanel* panel : group.Panels())
        captions.append(panel->Caption());
    return captions;
}

QList<bool> CollapsedOf(const RCategoryPanelGroup& group) {
    QList<bool> collapsed;
    for (const RCategoryPanel* panel : group.Panels())
        collapsed.append(panel->Collapsed());
    return collapsed;
}

// Every panel starts where the one above it ends, the first at the top.
void VerifyStacked(const RCategoryPanelGroup& group) {
    int top = 0;
    for (const RCategoryPanel* panel : group.Panels()) {
        // A failed QCOMPARE returns from this helper alone: the test is marked as failed, but its
        // function runs on after the call.
        QCOMPARE(panel->y(), top);
        // Compared with the viewport, not the group, because the viewport gets narrower when a
        // vertical scroll bar stands beside it.
        QCOMPARE(panel->width(), group.viewport()->width());
        top += panel->height();
    }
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
        // The group ends at y 530 and the button runs from 536 to 569, so they do not overlap and
        // both fit in the height of 574.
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
        // The number is padded to nine characters: 5.0000 has six and gets three blanks after the
        // usual one, while 12345.6789 has ten and is not cut.
        QTest::newRow("stardates narrower than nine characters")
            << QList<RLogData>{{5, "A\r\n"}, {12345.6789, "B\r\n"}}
            << QStringList{"STARDATE :    5.0000", "STARDATE : 12345.6789"};
        QTest::newRow("no entries") << QList<RLogData>{} << QStringList{};
    }
    // The oldest entry is at the top; only the newest is expanded and shows its lines.
    void OnePanelPerEntry() {
        QFETCH(QList<RLogData>, log);
        QFETCH(QStringList, captions);
        TForm2 form(log);
        form.show();
        const RCategoryPanelGroup& group = *form.CategoryPanelGroup1;

        QCOMPARE(CaptionsOf(group), captions);
        // Expect all panels collapsed, then open the last. An empty log has no last element, and
        // last() must not be called on an empty list.
        QList<bool> collapsed(log.size(), true);
        if (!collapsed.isEmpty())
            collapsed.last() = false;
        QCOMPARE(CollapsedOf(group), collapsed);
        VerifyStacked(group);
        for (const RCategoryPanel* panel : group.Panels())
            QCOMPARE(panel->height(),
                     panel->Collapsed() ? RCategoryPanel::CaptionHeight
                                        : RCategoryPanel::CaptionHeight + panel->Label()->height());
        // An empty log has no newest panel, so the label checks below would call last() on an
        // empty list.
        if (log.isEmpty())
            return;
        const QLabel* label = group.Panels().last()->Label();
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QString(log.last().Text).replace("\r\n", "\n"));
        // QFont::family() returns the family asked for, so this holds even where that font is not
        // installed.
        QCOMPARE(label->font().family(), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(label->x(), 10);
    }

    // A click on a caption bar opens or closes that panel and moves the ones below it.
    void ClickingACaptionTogglesItsPanel() {
        TForm2 form(ThreeEntries);
        form.show();
        const RCategoryPanelGroup& group = *form.CategoryPanelGroup1;
        RCategoryPanel* first = group.Panels().first();
        // Halfway down the caption bar, in the coordinates of the clicked panel, so the same point
        // serves for each panel.
        const QPoint caption(40, RCategoryPanel::CaptionHeight / 2);

        QTest::mouseClick(first, Qt::LeftButton, {}, caption);
        // The newest panel stays open as well: opening one panel does not close another.
        QCOMPARE(CollapsedOf(group), (QList<bool>{false, true, false}));
        QCOMPARE(first->Label()->text(), QString(ThreeEntries[0].Text).replace("\r\n", "\n"));
        QCOMPARE(first->height(), RCategoryPanel::CaptionHeight + first->Label()->height());
        VerifyStacked(group);

        // A click below the caption bar, on the text, changes nothing.
        QTest::mouseClick(first, Qt::LeftButton, {}, {40, first->height() - 2});
        QCOMPARE(CollapsedOf(group), (QList<bool>{false, true, false}));

        QTest::mouseClick(group.Panels().last(), Qt::LeftButton, {}, caption);
        QTest::mouseClick(first, Qt::LeftButton, {}, caption);
        QCOMPARE(CollapsedOf(group), (QList<bool>{true, true, true}));
        VerifyStacked(group);
        // The content widget shrinks with its panels, so three collapsed ones leave just three
        // caption bars to scroll over.
        QCOMPARE(group.widget()->height(), 3 * RCategoryPanel::CaptionHeight);
    }

    // A log taller than the group scrolls, and the panels span the width beside the bar.
    void LongLogScrolls() {
        QList<RLogData> log;
        for (int i = 0; i < 200; ++i)
            log.append({2300.0 + i, "LINE\r\n"});
        TForm2 form(log);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const RCategoryPanelGroup& group = *form.CategoryPanelGroup1;
        QVERIFY(group.verticalScrollBar()->maximum() > 0);
        VerifyStacked(group);
    }

    void ClosingEmptiesTheGroup_data() {
        QTest::addColumn<bool>("byEsc");
        QTest::newRow("Back") << false;
        QTest::newRow("Esc") << true;
    }
    // The next showing starts afresh: the same panels, the newest expanded again.
    void ClosingEmptiesTheGroup() {
        QFETCH(bool, byEsc);
        TForm2 form(ThreeEntries);
        form.show();
        // Opens the oldest panel first, so that the state before closing differs from a fresh one.
        // Without this click the last check would pass even if the old state survived.
        QTest::mouseClick(form.CategoryPanelGroup1->Panels().first(), Qt::LeftButton, {},
                          {40, RCategoryPanel::CaptionHeight / 2});
        if (byEsc)
            QTest::keyClick(&form, Qt::Key_Escape);
        else
            QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QVERIFY(form.CategoryPanelGroup1->Panels().isEmpty());
        // An empty Panels() list does not prove that the widgets are gone; panels still parented
        // to the content widget would be found here.
        QCOMPARE(form.CategoryPanelGroup1->widget()->findChildren<RCategoryPanel*>().size(), 0);

        form.show();
        QCOMPARE(CollapsedOf(*form.CategoryPanelGroup1), (QList<bool>{true, true, false}));
        VerifyStacked(*form.CategoryPanelGroup1);
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(CaptainLogBookTest)
#include "CaptainLogBookTest.moc"
