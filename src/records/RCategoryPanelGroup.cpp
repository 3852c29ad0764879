#include "RCategoryPanelGroup.h"

#include <QScrollBar>

RCategoryPanelGroup::RCategoryPanelGroup(QWidget* parent) : QScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scroll bar that came and went would change the width of every panel.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(RCategoryPanel::CaptionHeight);
    Clear();
}

RCategoryPanel* RCategoryPanelGroup::AddPanel(const QString& caption, const QString& text,
                                              const QFont& textFont) {
    auto* panel = new RCategoryPanel(caption, text, textFont, Stack);
    panel->setGeometry(0, Stack->height(), Stack->width(), panel->height());
    Stack->resize(Stack->width(), Stack->height() + panel->height());
    connect(panel, &RCategoryPanel::HeightChanged, this,
            [this, panel] { PlaceFrom(PanelList.indexOf(panel)); });
    PanelList.append(panel);
    // Panels added while the group is hidden show with it, all at once.
    if (Stack->isVisible())
        panel->show();
    return panel;
}

// A new stack takes the place of the old one, which goes with all its panels.
void RCategoryPanelGroup::Clear() {
    PanelList.clear();
    Stack = new QWidget;
    Stack->resize(viewport()->width(), 0);
    setWidget(Stack);
}

void RCategoryPanelGroup::PlaceFrom(qsizetype first) {
    int top = PanelList[first]->y();
    for (qsizetype i = first; i < PanelList.size(); ++i) {
        PanelList[i]->move(0, top);
        top += PanelList[i]->height();
    }
    Stack->resize(Stack->width(), top);
}

void RCategoryPanelGroup::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    const int width = viewport()->width();
    if (width == Stack->width())
        return;
    Stack->resize(width, Stack->height());
    for (RCategoryPanel* panel : PanelList)
        panel->resize(width, panel->height());
}
