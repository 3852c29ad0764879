#pragma once

#include "RCategoryPanel.h"

#include <QList>
#include <QScrollArea>

// A vertical stack of category panels that scrolls. The panels are placed by hand, one
// below the other at the full width: a stack of thousands opens at once.
class RCategoryPanelGroup : public QScrollArea {
    Q_OBJECT

public:
    explicit RCategoryPanelGroup(QWidget* parent = nullptr);

    // Adds a collapsed panel below the others.
    RCategoryPanel* AddPanel(const QString& caption, const QString& text, const QFont& textFont);
    // Destroys every panel.
    void Clear();
    const QList<RCategoryPanel*>& Panels() const { return PanelList; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* Stack = nullptr; // the panels' parent, as high as all of them
    QList<RCategoryPanel*> PanelList;

    // Places the panels from the given one down after its height changed.
    void PlaceFrom(qsizetype first);
};
