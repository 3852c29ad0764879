// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QLabel;
class QWidget;

// The design is the main window as TForm1.ui lays it out, at scale 1: a client area of
// MainWindowSize (1018 x 740, the game's original proportions) with every control at its
// place and size and in its font there. One design pixel is one pixel of that layout.
// A control's design geometry is its rectangle in that layout, in design pixels, as it
// stood when the control was adopted (or as Move last set it). The design scale is how
// many window pixels one design pixel takes now.

// A font of the given family at a size in design pixels.
QFont DesignFont(const QString& family, int pixels);

// Gives the label white text, as the design has every label on the dark window. A style
// sheet would do the same, at the cost of Qt's style sheet engine: some 1 MB of memory
// for the window's labels.
void ShowWhiteText(QLabel& label);

// Keeps the window's controls where, how large and in which font the design has them,
// and shows the whole design at any scale, centred in the window: every place, size,
// font, frame and glyph is multiplied and drawn at its real size, nothing is stretched
// afterwards. Controls placed by a Qt layout (the library computer's pages) follow their
// parent.
class RDesignLayout : public QObject {
public:
    // The design is designSize large; the window's controls as they stand are its first
    // controls (see Adopt).
    RDesignLayout(QWidget& window, QSize designSize);

    // Takes widget and every control in it into the design, at their current places and
    // fonts, which must be the design's; then shows them at the current scale.
    void Adopt(QWidget& widget);

    // Shows the design at the largest scale at which it fits into the window's size,
    // centred, with the window's colour around it.
    void FitToWindow();

    qreal Scale() const { return ScaleNow; }
    // Where the design's top-left corner is in the window.
    QPoint Origin() const { return OriginNow; }

    // The design geometry of widget: where and how large it is in the design.
    QRect DesignGeometry(const QWidget& widget) const;
    // Moves widget to a new place in the design, and shows it there.
    void Move(QWidget& widget, QPoint designPosition);

    // A rectangle of the design in window pixels at the current scale: each edge on the
    // nearest pixel, so that controls that touch in the design touch on the window.
    static QRect Scaled(const QRect& design, qreal scale);

private:
    struct RDesigned {
        QWidget* Widget = nullptr;
        QRect Geometry;
        bool Placed = true; // false where a Qt layout places it
        QFont Font;
        bool OwnFont = false;
        int LineWidth = 0;
        QSize IconSize;
    };

    QWidget& Window;
    const QSize DesignSize;
    const QFont WindowFont;
    QHash<const QWidget*, RDesigned> Designs;
    qreal ScaleNow = 1;
    QPoint OriginNow;

    void AdoptOne(QWidget& widget);
    void Show(QWidget& widget, const RDesigned& design) const;
    QFont ScaledFont(const QFont& font) const;
};
