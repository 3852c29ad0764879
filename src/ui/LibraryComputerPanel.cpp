// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"

#include "DesignLayout.h"

#include <QLabel>
#include <QToolButton>

void TForm1::FillLibraryComputer() {
    Game->ShowGalacticRecord();
    const RLibraryComputerPages pages = Game->LibraryComputerPages();
    Label10->setText(pages.StatusReport);
    Label17->setText(pages.NoEnemiesReport);
    Label17->setVisible(pages.TorpedoRows.isEmpty());
    ReplaceTorpedoRows(pages.TorpedoRows);
    Label12->setText(pages.StarbaseNavigation);
    SpeedButton2->setVisible(pages.StarbaseCanAccept);
    KeepMission();
}

// The rows of the last opening go; one row with its own "ACC" comes per live enemy ship.
void TForm1::ReplaceTorpedoRows(const QStringList& rows) {
    for (int i = 0; i < 3; ++i) {
        delete TorpedoRowLabels[i];
        delete TorpedoRowButtons[i];
        TorpedoRowLabels[i] = nullptr;
        TorpedoRowButtons[i] = nullptr;
    }
    for (int i = 0; i < rows.size(); ++i) {
        auto* label = new QLabel(rows[i], TabSheet3);
        // Wider than the 185 pixels the row was laid out with, so the distance shows whole in
        // our font.
        label->setGeometry(12, 50 + 24 * i, 205, 21);
        ShowWhiteText(*label);
        label->setFont(DesignFont(QStringLiteral("DejaVu Sans"), 10));
        label->show();
        auto* button = new QToolButton(TabSheet3);
        button->setText(QStringLiteral("ACC"));
        button->setGeometry(220, 47 + 24 * i, 32, 21);
        // A screen reader says the row it accepts.
        button->setAccessibleDescription(QStringLiteral("Accepts the course: ") + rows[i]);
        connect(button, &QToolButton::clicked, this, [this, i] { AcceptTorpedoRow(i); });
        button->show();
        Layout->Adopt(*label);
        Layout->Adopt(*button);
        TorpedoRowLabels[i] = label;
        TorpedoRowButtons[i] = button;
    }
}

void TForm1::AcceptTorpedoRow(int row) {
    PlayCue(Cues::Acknowledge);
    Game->AcceptTorpedoRow(TorpedoRowLabels[row]->text());
    KeepMission();
}

void TForm1::SpeedButton2Click() {
    PlayCue(Cues::Acknowledge);
    Game->AcceptStarbaseCourse(Label12->text());
    KeepMission();
}

void TForm1::SpeedButton3Click() {
    PlayCue(Cues::Acknowledge);
    Label16->setText(Game->AcceptGalacticCourse(Edit1->text(), Edit2->text()));
    KeepMission();
}
