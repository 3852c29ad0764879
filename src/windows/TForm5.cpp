// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm5.h"

#include "ClickFilter.h"
#include "CueOutput.h"
#include "RQuorvex.h"
#include "TextFormat.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QEventLoop>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

// The design's 1 ms is below the platform's timer resolution; a frame of 16 ms keeps the
// designed speed of 2 pixels per platform tick, about 125 pixels a second.
constexpr int ScrollMilliseconds = 16;
// How far above the window's top edge the log's bottom comes to rest.
constexpr int RestAboveTop = 10;
// How much of the main window shows through the dark layer: 200 of 255 is the layer.
constexpr double LayerOpacity = 200.0 / 255.0;

QLabel* WhiteLabel(QWidget* parent, const QString& family, int pixelSize) {
    auto* label = new QLabel(parent);
    QFont font(family);
    font.setPixelSize(pixelSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Window, Qt::black);
    label->setPalette(palette);
    return label;
}

// Every entry after a blank line and its stardate line, its lines as reported.
QString LogText(const QList<RLogData>& log) {
    QString text;
    for (const RLogData& entry : log)
        text += Fmt("\nSTARDATE : %9.4f\n", entry.Stardate) + entry.Text;
    return text.remove(u'\r');
}

// The layer as a screen reader sees it: one press closes it, as a click does.
class RRatingLayerAccessible : public QAccessibleWidget {
public:
    explicit RRatingLayerAccessible(QWidget* layer)
        : QAccessibleWidget(layer, QAccessible::Dialog) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction())
            widget()->close();
    }
};

QAccessibleInterface* RatingLayerInterface(const QString&, QObject* object) {
    if (auto* layer = qobject_cast<TForm5*>(object))
        return new RRatingLayerAccessible(layer);
    return nullptr;
}

} // namespace

TForm5::TForm5(const RQuorvex& game, RCueOutput& cues, QWidget& owner)
    : QWidget(&owner), Game(game), Sound(cues) {
    hide();
    resize(651, 338);
    static const bool accessible = [] {
        QAccessible::installFactory(RatingLayerInterface);
        return true;
    }();
    Q_UNUSED(accessible);
    setAccessibleName(QStringLiteral("Efficiency rating"));
    // The layer and all on it are drawn black and opaque, then laid over the main window
    // at the layer's opacity, as a see-through window of its own would be.
    auto* const opacity = new QGraphicsOpacityEffect(this);
    opacity->setOpacity(LayerOpacity);
    setGraphicsEffect(opacity);
    setFocusPolicy(Qt::StrongFocus);
    owner.installEventFilter(this);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    // DejaVu Sans Mono is wider than the design's font: at 10 pixels its lines are as wide,
    // so the centred log keeps clear of the rating beside it.
    Label1 = WhiteLabel(this, QStringLiteral("DejaVu Sans Mono"), 10);
    Label1->move(152, 24);
    Label2 = WhiteLabel(this, QStringLiteral("DejaVu Sans"), 32);
    Label2->setGeometry(24, 195, 289, 41);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setAutoFillBackground(true);
    Label3 = WhiteLabel(this, QStringLiteral("DejaVu Sans"), 21);
    Label3->setGeometry(24, 161, 289, 25);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setText(QStringLiteral("Your efficiency rating :"));
    // A click on the rating or its heading stays there and does not close the window.
    Label2->setAttribute(Qt::WA_NoMousePropagation);
    Label3->setAttribute(Qt::WA_NoMousePropagation);

    Timer1 = new QTimer(this);
    Timer1->setInterval(ScrollMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &TForm5::Timer1Timer);
    // A click on the layer closes the window; one on the log passes up to the layer.
    connect(new RClickFilter(this), &RClickFilter::Clicked, this, &QWidget::close);
}

void TForm5::exec() {
    const QPointer<QWidget> focused = parentWidget()->focusWidget();
    QEventLoop loop;
    connect(this, &TForm5::Closed, &loop, &QEventLoop::quit);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    loop.exec();
    if (focused && focused->isVisible())
        focused->setFocus(Qt::OtherFocusReason);
}

void TForm5::LetThrough(QAbstractButton& control) {
    ControlsLetThrough.append(&control);
    // The control and what holds it may move as the window is resized.
    for (QWidget* moving = &control; moving && moving != parentWidget();
         moving = moving->parentWidget())
        moving->installEventFilter(this);
}

void TForm5::MakeHoles() {
    QRegion shown(rect());
    for (const QPointer<QAbstractButton>& control : ControlsLetThrough)
        if (control && control->isVisible())
            shown -= QRect(control->mapTo(parentWidget(), QPoint()), control->size());
    setMask(shown);
}

// Every key comes here first, so that none but the keys let through reaches a shortcut of
// the main window below.
bool TForm5::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QPointer<QAbstractButton>& control : ControlsLetThrough)
            if (control && control->shortcut() == pressed)
                return QWidget::event(event);
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// The layer keeps covering the main window as the player resizes it, with its holes over
// the controls let through wherever they go.
bool TForm5::eventFilter(QObject* watched, QEvent* event) {
    const bool moved = event->type() == QEvent::Resize || event->type() == QEvent::Move;
    if (moved && isVisible()) {
        if (watched == parentWidget())
            setGeometry(parentWidget()->rect());
        MakeHoles();
    }
    return QWidget::eventFilter(watched, event);
}

// Tab stays on the layer: the controls below are not to be reached.
bool TForm5::focusNextPrevChild(bool) {
    return false;
}

void TForm5::showEvent(QShowEvent* event) {
    FormShow();
    QWidget::showEvent(event);
}

void TForm5::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);
    emit Closed();
}

// The keys that answer a window: what the player does once the credits have been read.
// Any other key stops here, where the main window below would act on it.
void TForm5::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        close();
        break;
    default:
        break;
    }
}

// The layer takes the main window's size; the log starts just below its bottom.
void TForm5::FormShow() {
    setGeometry(parentWidget()->rect());
    MakeHoles();
    Sound.Play(Cues::RatingMusic);
    Label2->setText(Fmt("%d pt", Game.Rating));
    Label1->setText(LogText(Game.Log));
    Label1->adjustSize();
    Label1->move((width() - Label1->width()) / 2, height());
    ScrollStep = 2;
    Timer1->start();
}

void TForm5::Timer1Timer() {
    if (Label1->y() + Label1->height() > -RestAboveTop)
        Label1->move(Label1->x(), Label1->y() - ScrollStep);
}

// Closing ends the music at once.
void TForm5::FormClose() {
    Timer1->stop();
    Sound.Purge(Cues::Closing);
}
