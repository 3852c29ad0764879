#include "TForm1.h"

#include "GameSettings.h"

#include <QPainter>
#include <QSettings>

namespace {

const QString MutedSetting = QStringLiteral("sound/muted");

RGameSettings GameSettings() {
    return RGameSettings();
}

// A loudspeaker with its sound waves, or struck through when the sound is off.
QIcon SpeakerIcon(bool muted) {
    constexpr int Side = 16;
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(QSize(Side, Side) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink(40, 40, 40);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPolygon(QPolygonF({{2, 6}, {5, 6}, {9, 2.5}, {9, 13.5}, {5, 10}, {2, 10}}));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap));
        if (muted) {
            painter.drawLine(QPointF(11, 5.5), QPointF(15, 10.5));
            painter.drawLine(QPointF(15, 5.5), QPointF(11, 10.5));
        } else {
            painter.drawArc(QRectF(6, 5, 6, 6), -60 * 16, 120 * 16);
            painter.drawArc(QRectF(5, 2.5, 10, 11), -60 * 16, 120 * 16);
        }
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

// The player's choice of sound outlives the game.
void TForm1::RestoreSoundChoice() {
    connect(SoundButton, &QToolButton::toggled, this, &TForm1::SetMuted);
    ShowSoundChoice(GameSettings().value(MutedSetting, false).toBool());
}

// Silences the game's own cues and the sound server's loop together; the server hears
// only the states it always hears, silence while muted and the game's state after.
void TForm1::SetMuted(bool muted) {
    ShowSoundChoice(muted);
    GameSettings().setValue(MutedSetting, muted);
    if (SoundLinked && !Sound.Poke(muted ? SoundStates::Silence : GameSoundState))
        SoundProcessError();
}

void TForm1::ShowSoundChoice(bool muted) {
    Muted = muted;
    const QSignalBlocker quiet(SoundButton);
    SoundButton->setChecked(muted);
    SoundButton->setIcon(SpeakerIcon(muted));
    SoundButton->setAccessibleName(muted ? QStringLiteral("Sound off") : QStringLiteral("Sound on"));
    Sound.MuteCues(muted);
}

void TForm1::SendSoundState(int state) {
    GameSoundState = state;
    if (!Sound.Poke(Muted ? SoundStates::Silence : state))
        SoundProcessError();
}
