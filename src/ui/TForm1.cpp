// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"

#include "AccessibleNames.h"
#include "Application.h"
#include "CareerRecord.h"
#include "CareerSummary.h"
#include "ClickFilter.h"
#include "DesignLayout.h"
#include "DocumentsFolder.h"
#include "MissionFiles.h"
#include "PictureIconEngine.h"
#include "QtColour.h"
#include "ScaledTabStyle.h"
#include "ScreenFit.h"
#include "ScreenFont.h"
#include "SharpPicture.h"
#include "TComPanelSlider.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>

namespace {

constexpr RColour WindowColour = 3158064;

int Right(const QWidget* widget) {
    return widget->x() + widget->width();
}

int Bottom(const QWidget* widget) {
    return widget->y() + widget->height();
}

} // namespace

TForm1::TForm1(RRandomSource& random, RGameSound& sound, QWidget* parent)
    : QWidget(parent), Random(random), Sound(sound) {
    setupUi(this);
    for (QLabel* label : findChildren<QLabel*>())
        ShowWhiteText(*label);
    DesignTitle = windowTitle();
    setMinimumSize(MainWindowSize * SmallestScale);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    ConnectControls();
    SetUpKeyboard();
    RestoreSoundChoice();
}

TForm1::~TForm1() {
    StopSlides();
}

void TForm1::ConnectControls() {
    connect(BitBtn1, &QToolButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QToolButton::clicked, this, &TForm1::BitBtn2Click);
    connect(BitBtn3, &QToolButton::clicked, this, &TForm1::BitBtn3Click);
    connect(BitBtn4, &QToolButton::clicked, this, &TForm1::BitBtn4Click);
    connect(BitBtn5, &QToolButton::clicked, this, &TForm1::BitBtn5Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(new RClickFilter(Image1), &RClickFilter::Clicked, this, &TForm1::Image1Click);
    PaintBox1->SectorClicked = [this](int row, int col) { PaintBox1Click(row, col); };
    // A course clicked on a dial goes into the box beside it; the keys go on to what is
    // still to be typed.
    NavigationCourseDial->CourseChosen = [this](int course) {
        LabeledEdit1->setText(QString::number(course));
        LabeledEdit2->setFocus(Qt::OtherFocusReason);
        LabeledEdit2->selectAll();
    };
    TorpedoCourseDial->CourseChosen = [this](int course) {
        LabeledEdit5->setText(QString::number(course));
        LabeledEdit5->setFocus(Qt::OtherFocusReason);
    };
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!StartedUp) {
        StartedUp = true;
        FormShow();
    }
}

// A server the game has talked to ends when the conversation closes; one it never
// talked to is ended here.
void TForm1::closeEvent(QCloseEvent* event) {
    StopSlides();
    RememberMainWindow(*this);
    if (SoundLinked)
        Sound.CloseLink();
    else
        Sound.TerminateServer(std::exchange(SoundServerProcess, -1));
    event->accept();
}

// The start-up: lays out the panels and screens around a square sector view and creates
// the game object.
void TForm1::FormShow() {
    Button7->hide();
    Button7->setParent(&HiddenControls);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(QtRgb(WindowColour)));
    setPalette(colours);
    setAutoFillBackground(true);
    PaintBox1->Shown = false;
    PaintBox1->Working = true;

    LayOutPanels();
    CreateScreens();
    SetDesignFonts();
    NameForAccessibility(*this);

    const QIcon glyph = PictureIcon(QStringLiteral("BITBTN1"));
    for (QToolButton* button : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5})
        button->setIcon(glyph);
    Layout = std::make_unique<RDesignLayout>(*this, MainWindowSize);
    Layout->FitToWindow();
    PaintBox2->CrewPictureShown = false;
    TorpedoRowLabels.fill(nullptr);
    TorpedoRowButtons.fill(nullptr);

    for (RCommandButton button : {RCommandButton::Nav, RCommandButton::She, RCommandButton::Pha,
                                  RCommandButton::Tor, RCommandButton::Com})
        SetCommandButtonEnabled(button, false);
    Button5->show();
    Button6->show();
    InstructionPage = 0;

    Game = std::make_unique<RQuorvex>(MessageScreen, *this, Random);
    SoundState = SoundStates::Silence;
    PaintBox1->Codes = &Game->SectorCodes;
    PaintBox1->Shields = &Game->Shields;
    ReadCareer();
    ShowCareerSummary();
}

// The career so far, from the record in the game's documents folder (or the current
// folder, where the mission end then writes it too). The record is looked after under its
// folder's lock once the window has painted; a damaged one is reported then, and play goes
// on with what could be read.
void TForm1::ReadCareer() {
    Game->DocumentsFolder = FindDocumentsFolder();
    Career = std::make_unique<RCareerRecord>(Game->DocumentsFolder);
    Career->ReadCounters(*Game);
}

// Start-up runs before the first paint: a message box shown then would stand over a
// black window, and a second process started then would slow the first paint.
void TForm1::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (std::exchange(Painted, true))
        return;
    QTimer::singleShot(0, this, &TForm1::FinishStartUp);
}

void TForm1::FinishStartUp() {
    ShowProgramIcon();
    // The sector view shows nothing before the first mission: its pictures are ready for
    // it without delaying the first paint.
    PaintBox1->PreparePictures();
    SoundServerProcess = Sound.StartServer();
    if (SoundServerProcess == -1)
        SoundProcessError();
    Sound.PrepareCues();
    if (const QString problem = Career->Load(*Game); !problem.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Quorvex"), problem);
    ResumeKeptMission();
}

// The places at scale 1, worked out on the client area of TForm1.ui; the window then shows them
// at its own scale.
void TForm1::LayOutPanels() {
    const int clientWidth = MainWindowSize.width();
    const int clientHeight = MainWindowSize.height();
    Panel2->move((clientWidth - Panel2->width()) / 2, clientHeight - Panel2->height());
    Label18->move(Right(Panel2) + 3, Panel2->y());
    for (QWidget* panel : {Panel1, Panel4, Panel5, Panel6, Panel7}) {
        panel->move(Right(Panel2) - panel->width(), Panel2->y());
        panel->hide();
    }
    // The panels hide behind the bottom panel and cover the map label when open.
    for (QWidget* panel : {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Panel7})
        panel->setAutoFillBackground(true);
    // The library computer's pages keep the window's dark grey under their white text.
    for (QWidget* page : {TabSheet1, TabSheet2, TabSheet3, TabSheet4, TabSheet5})
        page->setAutoFillBackground(true);
    auto* const tabStyle = new RScaledTabStyle;
    tabStyle->setParent(PageControl1);
    PageControl1->tabBar()->setStyle(tabStyle);
    Panel3->move((Panel2->x() - Panel3->width()) / 2, Panel2->y());
}

void TForm1::CreateScreens() {
    const int clientWidth = MainWindowSize.width();
    const int clientHeight = MainWindowSize.height();
    AlertScreen = CreateScreen(this, 30, 1, 16, 0, 0);
    AlertScreen->move((clientWidth - AlertScreen->width()) / 2, 0);

    const int side = (clientHeight - AlertScreen->height() - Panel2->height()) / 8 * 8;
    PaintBox1->setGeometry((clientWidth - side) / 2, AlertScreen->height(), side, side);

    LongRangeScreen = CreateScreen(this, 20, 11, 16, 0, 0);
    LongRangeScreen->move(PaintBox1->x() - LongRangeScreen->width(), AlertScreen->height() + 10);
    DamageScreen = CreateScreen(this, 40, 12, 8, 0, 4);
    DamageScreen->move(PaintBox1->x() - DamageScreen->width(), Bottom(LongRangeScreen) + 20);
    StatusScreen = CreateScreen(this, 20, 15, 16, 0, 2);
    StatusScreen->move(Right(PaintBox1), PaintBox1->y() + 10);
    MessageScreen = CreateScreen(Panel2, 56, 20, 8, 0, 2);
    MessageScreen->move(
        (Panel2->contentsRect().width() + 2 * Panel2->frameWidth() - MessageScreen->width()) / 2,
        (BitBtn1->y() - MessageScreen->height()) / 2);
    ShowSharpPicture(Image1, QStringLiteral("TITLE_SMALL"));
    Image1->move(Right(PaintBox1) + 10, Panel2->y() - Image1->height() - 10);
    GalaxyScreen = CreateScreen(TabSheet1, 39, 27, 8, 0, 0);
}

// The map label, some panel texts and "Explain Instructions" have fonts of their own.
void TForm1::SetDesignFonts() {
    const QString mono = QStringLiteral("DejaVu Sans Mono");
    const QString sans = QStringLiteral("DejaVu Sans");
    Label18->setFont(DesignFont(mono, 11));
    Label10->setFont(DesignFont(mono, 10));
    for (QWidget* small :
         std::initializer_list<QWidget*>{LabeledEdit3Label, Label12, Label16, Button6})
        small->setFont(DesignFont(sans, 10));
}

RQVScreen* TForm1::CreateScreen(QWidget* owner, int columns, int rows, int dotScale, int columnGap,
                                int rowGap) {
    auto* screen = new RQVScreen(owner, ScreenFont, columns, rows, dotScale, columnGap, rowGap);
    screen->show();
    return screen;
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (Layout)
        Layout->FitToWindow();
}

void TForm1::Button7Click() {
    Game->Debug();
    close();
}

RTextScreen& TForm1::Screen(RScreen which) {
    switch (which) {
    case RScreen::Alert:
        return *AlertScreen;
    case RScreen::LongRange:
        return *LongRangeScreen;
    case RScreen::Damage:
        return *DamageScreen;
    case RScreen::Status:
        return *StatusScreen;
    case RScreen::Galaxy:
        break;
    }
    return *GalaxyScreen;
}

void TForm1::SetSectorViewShown(bool shown) {
    PaintBox1->Shown = shown;
}

void TForm1::ActivateSectorView() {
    PaintBox1->ActivateSectorView();
}

void TForm1::DeactivateSectorView() {
    PaintBox1->DeactivateSectorView();
}

void TForm1::SetCommandButtonEnabled(RCommandButton button, bool enabled) {
    QToolButton* const buttons[] = {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5};
    buttons[static_cast<int>(button)]->setEnabled(enabled);
}

void TForm1::SetNavGlyphDamaged(bool damaged) {
    const QString name = damaged ? QStringLiteral("BITBTN2") : QStringLiteral("BITBTN1");
    BitBtn1->setIcon(PictureIcon(name));
}

void TForm1::ShowBetweenMissionButtons(bool shown) {
    Button5->setVisible(shown);
    Button6->setVisible(shown);
    AbandonKey->setEnabled(!shown);
}

// "New Mission" shows exactly while no mission runs.
bool TForm1::BetweenMissions() const {
    return Button5->isVisibleTo(this);
}

void TForm1::SetMapLabel(const QString& caption) {
    Label18->setText(caption);
}

void TForm1::PlayCue(int cue) {
    Sound.Cues().Play(cue);
}

void TForm1::ShowCrewPicture(int crew) {
    PaintBox2->ShowCrewMember(crew);
}

void TForm1::RepaintSectorView() {
    PaintBox1->repaint();
}

// The animation's frame is already painted; the wait lets the window repaint what else
// needs it, without taking the player's clicks.
void TForm1::Wait(int milliseconds) {
    QEventLoop waiting;
    QTimer::singleShot(milliseconds, &waiting, &QEventLoop::quit);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
}

// A file that cannot be written is reported, and the mission end goes on.
void TForm1::SaveMissionRecords() {
    QStringList problems = SaveMissionFiles(*Career, *Game, QDateTime::currentDateTime());
    if (MissionSave)
        problems.append(MissionSave->Remove());
    for (const QString& problem : problems)
        if (!problem.isEmpty())
            QMessageBox::warning(this, QStringLiteral("Quorvex"), problem);
}

void TForm1::ShowCareerSummary() {
    ::ShowCareerSummary(*Game, *MessageScreen);
}

bool TForm1::AskYesNo(const QString& text) {
    return QMessageBox::question(this, QStringLiteral("Quorvex"), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
