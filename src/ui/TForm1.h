// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CareerRecord.h"
#include "GameHost.h"
#include "GameSound.h"
#include "MissionSave.h"
#include "RQVScreen.h"
#include "RQuorvex.h"
#include "ui_TForm1.h"

#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class RDesignLayout;
class TComPanelSlider;
class QLabel;
class QShortcut;
class QToolButton;

// The main window: the character-cell screens around the sector view, the bottom panel
// with the message screen and the command buttons, the command panels that slide out
// beside it, the crew picture, and the one game object.
class TForm1 : public QWidget, public RGameHost, public Ui::TForm1 {
    Q_OBJECT

public:
    // The game draws its random numbers from random and plays through sound; both must
    // outlive the window.
    TForm1(RRandomSource& random, RGameSound& sound, QWidget* parent = nullptr);
    ~TForm1() override;

    RQVScreen* AlertScreen = nullptr;
    RQVScreen* LongRangeScreen = nullptr;
    RQVScreen* DamageScreen = nullptr;
    RQVScreen* StatusScreen = nullptr;
    RQVScreen* MessageScreen = nullptr;
    RQVScreen* GalaxyScreen = nullptr;
    std::unique_ptr<RQuorvex> Game;
    // Shows the layout of TForm1.ui at the window's size; made at start-up.
    std::unique_ptr<RDesignLayout> Layout;
    std::unique_ptr<RCareerRecord> Career;
    // The mission in progress, kept across runs: resumed at start-up, saved after every
    // command, removed at its end. Null when this copy keeps none: not asked to, or another
    // copy of the game has claimed the save.
    std::unique_ptr<RMissionSave> MissionSave;

    // Asks the window, before it shows, to keep the mission in the save at path.
    void KeepMissionIn(const QString& path);
    // The library computer's torpedo-data rows, one per live enemy ship.
    std::array<QLabel*, 3> TorpedoRowLabels{};
    std::array<QToolButton*, 3> TorpedoRowButtons{};
    // The wait between two 5-pixel steps of a sliding panel.
    int SlideStepMilliseconds = 10;
    // The walkthrough's page that the next press of "Explain Instructions" shows.
    int InstructionPage = 0;
    // The state the game sends when it links to the sound server (silence).
    int SoundState = SoundStates::Silence;
    // The process id of the sound server this window started, -1 if none runs.
    qint64 SoundServerProcess = -1;
    // Whether the game has opened its conversation with the sound server.
    bool SoundLinked = false;
    // Whether the player has turned the sound off.
    bool Muted = false;
    // The state the game last asked the sound server for, heard again on unmuting.
    int GameSoundState = SoundStates::Silence;
    // Whether a sound server has failed once: the player was told, and a new one started.
    bool SoundServerReplaced = false;
    // Whether the game plays on without a sound server, after the new one failed too.
    bool SoundServerGone = false;

    // What the game asks of the window.
    RTextScreen& Screen(RScreen which) override;
    void SetSectorViewShown(bool shown) override;
    void ActivateSectorView() override;
    void DeactivateSectorView() override;
    void SetCommandButtonEnabled(RCommandButton button, bool enabled) override;
    void ClosePanel(RCommandButton panel) override;
    void SetNavGlyphDamaged(bool damaged) override;
    void ShowBetweenMissionButtons(bool shown) override;
    void SetMapLabel(const QString& caption) override;
    void LinkSoundServer() override;
    void SendSoundState(int state) override;
    void PlayCue(int cue) override;
    void ShowCrewPicture(int crew) override;
    void RepaintSectorView() override;
    void Wait(int milliseconds) override;
    void LineShownUnlogged(const QString&) override {}
    void SaveMissionRecords() override;
    void ShowRatingWindow() override;
    void ShowCareerSummary() override;
    bool AskYesNo(const QString& text) override;
    void LineReported(const QString&) override {}
    RMissionView MissionView() const override;
    void ShowMissionView(const RMissionView& view) override;

    // The command buttons open and close their panels.
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    // The command panels' "Enter" buttons.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    // "New Mission": the first mission plays the galaxy the game started with, each later
    // one a new galaxy. With Shift held, the player names the galaxy.
    void Button5Click();
    // Asks for a galaxy number and starts a mission there, to replay a galaxy or take on
    // one a friend names.
    void AskForGalaxy();
    // Asks whether to leave the mission in progress; yes ends it uncounted and removes its save.
    void AskToAbandonMission();
    // "Explain Instructions": the next page of the walkthrough.
    void Button6Click();
    // "Debug": wins the mission on the spot and ends the program.
    void Button7Click();
    // The library computer's "ACC" buttons.
    void AcceptTorpedoRow(int row);
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton1Click();
    // A click on the sector at row and col (1 to 8) of the sector view, while no panel is
    // open: the torpedo panel aimed at an enemy ship, or the navigation panel set for a move
    // there.
    void PaintBox1Click(int row, int col);
    // The small title picture opens the title window.
    void Image1Click();
    // Turns every sound of the game off or on again, and remembers the choice.
    void SetMuted(bool muted);

    // A command panel with its title, the button that slides it, its "Enter" (none on the
    // library computer) and the control that takes the keys when it has opened.
    struct RCommandPanel {
        QWidget* Panel;
        QLabel* Title;
        QToolButton* Opener;
        QPushButton* Enter;
        QWidget* FirstBox;
    };
    std::array<RCommandPanel, 5> CommandPanels() const;

    // True while a panel is sliding, or keys typed as it slid open wait for it.
    bool Sliding() const;
    // True while no mission runs: before the first, and after each mission end.
    bool BetweenMissions() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    RRandomSource& Random;
    RGameSound& Sound;
    bool StartedUp = false;
    bool Painted = false;
    bool MissionSaveProblemShown = false;
    // Another copy of the game claimed the save first: this one keeps no mission.
    bool MissionKeptElsewhere = false;
    QList<QPointer<TComPanelSlider>> Slides;
    // The panel sliding open, while it slides.
    QPointer<QWidget> PanelOpening;
    // A Return or Esc pressed while a panel slid open, and every key after it, in the order
    // typed: carried out once the panel has opened.
    std::vector<std::unique_ptr<QKeyEvent>> HeldKeys;

    // Ctrl+N during a mission, while "New Mission" and its key are hidden.
    QShortcut* AbandonKey = nullptr;
    // The caption of TForm1.ui, which names the galaxy once a mission has started.
    QString DesignTitle;
    // Whether a mission has started since the window opened.
    bool MissionStarted = false;
    // Holds the hidden "Debug" button, which wins at once, out of the window: neither a
    // screen reader nor Tab reaches it there. Never shown.
    QWidget HiddenControls;

    void FormShow();
    // Starts a mission in the galaxy of that number, or in the draws' own galaxy.
    void StartMission(std::optional<std::uint64_t> galaxy);
    void ShowGalaxy();
    // What start-up leaves until the window has painted once.
    void FinishStartUp();
    void ReadCareer();
    void ResumeKeptMission();
    // After a command: the mission as it waits for the next.
    void KeepMission();
    // A sound server has failed: told once, replaced once, and otherwise done without.
    void SoundProcessError();
    // Links to the server with silence, then tells it the state it should hear.
    bool OpenSoundLink();
    // Sends the server the state it should hear, once linked.
    void TellSoundServer();
    // What the server should play: the game's state, or silence while the sound is off.
    int HeardSoundState() const;
    void LayOutPanels();
    void CreateScreens();
    void SetDesignFonts();
    RQVScreen* CreateScreen(QWidget* owner, int columns, int rows, int dotScale, int columnGap,
                            int rowGap);
    void ConnectControls();
    void SetUpKeyboard();
    void RestoreSoundChoice();
    // Takes the choice of sound into the button and the game's cues.
    void ShowSoundChoice(bool muted);
    void FocusOpeningPanel(QWidget* panel);
    void HoldKey(const QKeyEvent& event);
    void ReplayHeldKeys();
    void FocusClosedPanelsButton(QWidget* panel);

    // Closes the other open panels, fills this one if it is about to open, and slides it.
    void TogglePanel(QWidget* panel, void (TForm1::*fill)());
    void FillNavigationPanel();
    void FillShieldPanel();
    void FillPhaserPanel();
    void FillTorpedoPanel();
    void FillLibraryComputer();
    void ReplaceTorpedoRows(const QStringList& rows);
    void Slide(QWidget* panel);
    bool PanelSliding(const QWidget* panel) const;
    // Whether a command panel shows, open or sliding.
    bool AnyPanelShown() const;
    // Shown, and not sliding: the panel's "Enter" may run its command.
    bool PanelOpen(const QWidget* panel) const;
    void StopSlides();
};
