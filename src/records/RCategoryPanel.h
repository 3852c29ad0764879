#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

class QLabel;

// One panel of a category panel group: a caption bar, and below it a text that shows
// while the panel is expanded. A click on the caption bar collapses or expands it.
class RCategoryPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int CaptionHeight = 24;

    // The panel starts collapsed; its text shows in textFont.
    RCategoryPanel(const QString& caption, const QString& text, const QFont& textFont,
                   QWidget* parent);

    QString Caption() const { return CaptionText; }
    bool Collapsed() const { return IsCollapsed; }
    void SetCollapsed(bool collapsed);
    // The label with the text, made when the panel is first expanded: a long log has
    // thousands of panels and the player opens few of them.
    QLabel* Label() const { return TextLabel; }

signals:
    void HeightChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString CaptionText;
    QString Text;
    QFont TextFont;
    bool IsCollapsed = true;
    QLabel* TextLabel = nullptr;

    void CreateLabel();
};
