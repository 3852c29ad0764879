#include "TForm1.h"

#include "QtColour.h"
#include "ScreenFont.h"

#include <QMessageBox>

namespace {
constexpr RColour WindowColour = 3158064;
} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    setFixedSize(size());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!StartedUp) {
        StartedUp = true;
        FormShow();
    }
}

RQVScreen* TForm1::CreateScreen(QWidget* owner, int columns, int rows, int dotScale, int columnGap,
                                int rowGap) {
    auto* screen = new RQVScreen(owner, ScreenFont, columns, rows, dotScale, columnGap, rowGap);
    screen->show();
    return screen;
}

// The start-up: lays out the panels and screens around a square sector view and creates
// the game object.
void TForm1::FormShow() {
    move(0, 0);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(QtRgb(WindowColour)));
    setPalette(colours);
    setAutoFillBackground(true);

    SectorViewShown = false;
    SectorViewWorking = true;
    const int clientWidth = width();
    const int clientHeight = height();

    Panel2->move((clientWidth - Panel2->width()) / 2, clientHeight - Panel2->height());
    const int panel2Right = Panel2->x() + Panel2->width();
    Label18->move(panel2Right + 3, Panel2->y());

    AlertScreen = CreateScreen(this, 30, 1, 16, 0, 0);
    AlertScreen->move((clientWidth - AlertScreen->width()) / 2, 0);

    const int side = (clientHeight - AlertScreen->height() - Panel2->height()) / 8 * 8;
    PaintBox1->setGeometry((clientWidth - side) / 2, AlertScreen->height(), side, side);
    // The buttons between missions lie over the sector view and must take the clicks.
    PaintBox1->lower();
    const int viewLeft = PaintBox1->x();
    const int viewRight = PaintBox1->x() + PaintBox1->width();

    LongRangeScreen = CreateScreen(this, 20, 11, 16, 0, 0);
    LongRangeScreen->move(viewLeft - LongRangeScreen->width(), AlertScreen->height() + 10);
    DamageScreen = CreateScreen(this, 40, 12, 8, 0, 4);
    DamageScreen->move(viewLeft - DamageScreen->width(),
                       LongRangeScreen->y() + LongRangeScreen->height() + 20);
    StatusScreen = CreateScreen(this, 20, 15, 16, 0, 2);
    StatusScreen->move(viewRight, PaintBox1->y() + 10);
    MessageScreen = CreateScreen(Panel2, 56, 20, 8, 0, 2);
    MessageScreen->move(
        (Panel2->contentsRect().width() + 2 * Panel2->frameWidth() - MessageScreen->width()) / 2,
        (BitBtn1->y() - MessageScreen->height()) / 2);

    // The galactic record is read on the library computer's panel; until that opens it stays
    // hidden.
    GalaxyScreen = CreateScreen(this, 39, 27, 8, 0, 0);
    GalaxyScreen->hide();

    for (RCommandButton button : {RCommandButton::Nav, RCommandButton::She, RCommandButton::Pha,
                                  RCommandButton::Tor, RCommandButton::Com})
        SetCommandButtonEnabled(button, false);
    Button5->show();

    Game = std::make_unique<RQuorvex>(MessageScreen, *this, Random);
}

void TForm1::Button5Click() {
    Game->NewMission();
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

void TForm1::ActivateSectorView() {
    SectorViewWorking = true;
    PaintBox1->repaint();
}

void TForm1::DeactivateSectorView() {
    SectorViewWorking = false;
    PaintBox1->repaint();
}

void TForm1::SetCommandButtonEnabled(RCommandButton button, bool enabled) {
    QToolButton* const buttons[] = {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5};
    buttons[static_cast<int>(button)]->setEnabled(enabled);
}

void TForm1::SetNavGlyphDamaged(bool damaged) {
    BitBtn1->setText(damaged ? QStringLiteral("NAV!") : QStringLiteral("NAV"));
}

void TForm1::ShowBetweenMissionButtons(bool shown) {
    Button5->setVisible(shown);
}

void TForm1::SetMapLabel(const QString& caption) {
    Label18->setText(caption);
}

void TForm1::LinkSoundServer() {}

void TForm1::SendSoundState(int) {}

bool TForm1::AskYesNo(const QString& text) {
    return QMessageBox::question(this, QStringLiteral("Quorvex"), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
