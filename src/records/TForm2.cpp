/*
 * Shows the log entries in a dialog, one panel to an entry. The panels are built from Log when the
 * dialog turns visible and cleared when it finishes, so a later showing builds them anew instead
 * of adding to the old ones.
 */
#include "TForm2.h"
#include "TextFormat.h"

#include <QPushButton>

TForm2::TForm2(const QList<RLogData>& log, QWidget* parent) : QDialog(parent), Log(log) {
    setWindowTitle(QStringLiteral("CAPTAIN LOG BOOK"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(592, 574);
    CategoryPanelGroup1 = new RCategoryPanelGroup(this);
    CategoryPanelGroup1->setGeometry(0, 0, 592, 530);
    Button1 = new QPushButton(QStringLiteral("Back"), this);
    Button1->setGeometry(224, 536, 129, 33);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    // Esc and "Back" both end the dialog here.
    connect(this, &QDialog::finished, this, &TForm2::FormClose);
}

// The panels are made before the window shows, so that they show with it in one go.
void TForm2::setVisible(bool visible) {
    // Without the isVisible test, showing a dialog already on screen would add every panel again.
    if (visible && !isVisible())
        FormShow();
    QDialog::setVisible(visible);
}

void TForm2::FormShow() {
    QFont fixedPitch = font();
    fixedPitch.setFamily(QStringLiteral("DejaVu Sans Mono"));
    for (const RLogData& entry : Log)
        CategoryPanelGroup1->AddPanel(Fmt("STARDATE : %9.4f", entry.Stardate), entry.Text,
                                      fixedPitch);
    // last() must not be called on an empty list, so with no panels nothing is opened.
    if (!CategoryPanelGroup1->Panels().isEmpty())
        CategoryPanelGroup1->Panels().last()->SetCollapsed(false);
}

void TForm2::FormClose() {
    CategoryPanelGroup1->Clear();
}

void TForm2::Button1Click() {
    reject();
}
