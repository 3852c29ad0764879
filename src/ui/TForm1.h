#pragma once

#include "GameHost.h"
#include "RQVScreen.h"
#include "RQuorvex.h"
#include "ui_TForm1.h"

#include <QWidget>

#include <memory>

// The main window: the character-cell screens around the sector view, the bottom
// panel with the message screen and the command buttons, and the one game object.
class TForm1 : public QWidget, public RGameHost, private Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    bool SectorViewWorking = true;
    RQVScreen* AlertScreen = nullptr;
    RQVScreen* LongRangeScreen = nullptr;
    RQVScreen* DamageScreen = nullptr;
    RQVScreen* StatusScreen = nullptr;
    RQVScreen* MessageScreen = nullptr;
    RQVScreen* GalaxyScreen = nullptr;
    std::unique_ptr<RQuorvex> Game;
    bool SectorViewShown = false;

    RTextScreen& Screen(RScreen which) override;
    void SetSectorViewShown(bool shown) override { SectorViewShown = shown; }
    void ActivateSectorView() override;
    void DeactivateSectorView() override;
    void SetCommandButtonEnabled(RCommandButton button, bool enabled) override;
    void SetNavGlyphDamaged(bool damaged) override;
    void ShowBetweenMissionButtons(bool shown) override;
    void SetMapLabel(const QString& caption) override;
    void LinkSoundServer() override;
    void SendSoundState(int state) override;
    bool AskYesNo(const QString& text) override;
    void LineReported(const QString&) override {}

protected:
    void showEvent(QShowEvent* event) override;

private:
    RSeededRandom Random{RSeededRandom::ClockSeed()};
    bool StartedUp = false;

    void FormShow();
    void Button5Click();
    RQVScreen* CreateScreen(QWidget* owner, int columns, int rows, int dotScale, int columnGap,
                            int rowGap);
};
