// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"

#include "GameSettings.h"

#include <QMessageBox>
#include <QPainter>

#include <utility>

namespace {

// A function rather than a global, which would be built before the program starts: a
// literal's QString points at the text and allocates nothing.
QString MutedSetting() {
    return QStringLiteral("sound/muted");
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
    ShowSoundChoice(RGameSettings().value(MutedSetting(), false).toBool());
}

// Silences the game's own cues and the sound server's loop together: while muted the
// server is told only that, and it ends its loop without the closing sound; after, it
// hears the game's state again.
void TForm1::SetMuted(bool muted) {
    ShowSoundChoice(muted);
    RGameSettings().setValue(MutedSetting(), muted);
    TellSoundServer();
}

void TForm1::ShowSoundChoice(bool muted) {
    Muted = muted;
    const QSignalBlocker quiet(SoundButton);
    SoundButton->setChecked(muted);
    SoundButton->setIcon(SpeakerIcon(muted));
    SoundButton->setAccessibleName(muted ? QStringLiteral("Sound off")
                                         : QStringLiteral("Sound on"));
    Sound.MuteCues(muted);
}

// The conversation opens at the first mission, and only then.
void TForm1::LinkSoundServer() {
    if (std::exchange(SoundLinked, true) || SoundServerGone)
        return;
    if (!OpenSoundLink())
        SoundProcessError();
}

// The server starts as if told 0: silence first, so that any state after it is heard.
bool TForm1::OpenSoundLink() {
    const int state = HeardSoundState();
    return Sound.OpenLink(SoundServerProcess) && Sound.Poke(SoundState) &&
           (state == SoundState || Sound.Poke(state));
}

void TForm1::SendSoundState(int state) {
    GameSoundState = state;
    TellSoundServer();
}

void TForm1::TellSoundServer() {
    if (SoundLinked && !SoundServerGone && !Sound.Poke(HeardSoundState()))
        SoundProcessError();
}

int TForm1::HeardSoundState() const {
    return Muted ? SoundStates::Muted : GameSoundState;
}

// A box after every command would make the game a chain of them: the player hears of the
// failure once, a new server is started (and linked, if the old one was) once, and if that
// fails too, play goes on without it, the sound switch showing the sound off.
void TForm1::SoundProcessError() {
    if (!std::exchange(SoundServerReplaced, true)) {
        QMessageBox::warning(this, QStringLiteral("Quorvex"),
                             QStringLiteral("Sound Process Error"));
        SoundServerProcess = Sound.StartServer();
        if (SoundServerProcess != -1 && (!SoundLinked || OpenSoundLink()))
            return;
    }
    SoundServerGone = true;
    ShowSoundChoice(true);
}
