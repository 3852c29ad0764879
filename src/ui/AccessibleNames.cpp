// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleNames.h"

#include "ReadOnlyTextAccessible.h"
#include "TForm1.h"

#include <QAccessible>

namespace {

// The galaxy map is twenty lines long: too long to be a name, it reads as the value.
class RGalaxyMapAccessible : public RReadOnlyTextAccessible {
public:
    // The constructor takes a label and nothing else, which is what makes the unchecked cast in
    // Text() valid.
    explicit RGalaxyMapAccessible(QLabel* label) : RReadOnlyTextAccessible(label) {}

protected:
    // Fetched from the label at each request, so the value follows the map as it changes.
    QString Text() const override { return static_cast<QLabel*>(widget())->text(); }
};

// Qt offers this factory the objects it needs an interface for. A null result means "not mine" and
// leaves the object to Qt's other factories, so all but one label must get null. The window is
// checked before Label18 is read, since labels in other windows come through here too.
QAccessibleInterface* GalaxyMapInterface(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    const auto* window = label ? qobject_cast<TForm1*>(label->window()) : nullptr;
    return window && label == window->Label18 ? new RGalaxyMapAccessible(label) : nullptr;
}

// A caption such as "COURSE (0-9) :" without its colon, as a reader says it.
QString Caption(const QLabel* label) {
    QString caption = label->text();
    // At most one colon goes, and only from the very end: "COURSE (0-9) :" becomes "COURSE (0-9)
    // ", and trimming then takes the blank that stood before the colon.
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption.trimmed();
}

// Leaving out the description sets an empty one, which clears whatever the widget had before.
void Name(QWidget* widget, const QString& name, const QString& description = {}) {
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

} // namespace

void NameForAccessibility(TForm1& window) {
    // A static local is initialised once, so the factory is installed on the first call, however
    // many windows are named later.
    static const bool installed = [] {
        QAccessible::installFactory(GalaxyMapInterface);
        return true;
    }();
    Q_UNUSED(installed);

    Name(window.AlertScreen, QStringLiteral("Condition alert"));
    Name(window.LongRangeScreen, QStringLiteral("Long range scan"));
    Name(window.DamageScreen, QStringLiteral("Damage report"));
    Name(window.StatusScreen, QStringLiteral("Ship status"),
         QStringLiteral("Stardate, condition, position, energy, torpedoes and shields"));
    Name(window.MessageScreen, QStringLiteral("Captain's log"));
    Name(window.GalaxyScreen, QStringLiteral("Galactic record"));
    Name(window.PaintBox1, QStringLiteral("Sector view"));
    Name(window.PaintBox2, QStringLiteral("Crew report"));
    Name(window.Image1, QStringLiteral("Title picture"), QStringLiteral("Opens the title window"));
    Name(window.Label18, QStringLiteral("Galaxy map"));
    Name(window.Panel2, QStringLiteral("Commands and log"));
    Name(window.Panel3, QStringLiteral("Crew"));

    // Names are built from the texts the widgets hold at this moment, so those must be set before
    // the call; a text changed later does not change its name.
    for (const TForm1::RCommandPanel& command : window.CommandPanels()) {
        const QString title = command.Title->text();
        Name(command.Opener, command.Opener->text(),
             QStringLiteral("Opens or closes the %1").arg(title.toLower()));
        Name(command.Panel, title);
        // A panel may have no button that carries out its command; Enter is then null.
        if (command.Enter)
            Name(command.Enter, command.Enter->text(),
                 QStringLiteral("Carries out the %1's command").arg(title.toLower()));
    }
    // The first pair spells out its type and the other four take theirs from it, so a box or label
    // of another pointer type would not compile here.
    for (auto [edit, caption] : {std::pair{window.LabeledEdit1, window.LabeledEdit1Label},
                                 {window.LabeledEdit2, window.LabeledEdit2Label},
                                 {window.LabeledEdit3, window.LabeledEdit3Label},
                                 {window.LabeledEdit4, window.LabeledEdit4Label},
                                 {window.LabeledEdit5, window.LabeledEdit5Label}})
        Name(edit, Caption(caption));
    // Both boxes share the one caption in Label14, so the added word is what tells them apart.
    Name(window.Edit1, QStringLiteral("%1 row").arg(window.Label14->text()));
    Name(window.Edit2, QStringLiteral("%1 column").arg(window.Label14->text()));
    Name(window.SpeedButton1, window.SpeedButton1->text(), QStringLiteral("Opens the log book"));
    Name(window.SpeedButton2, window.SpeedButton2->text(),
         QStringLiteral("Accepts the course to the starbase"));
    Name(window.SpeedButton3, window.SpeedButton3->text(),
         QStringLiteral("Accepts the course to the final quadrant"));
}
