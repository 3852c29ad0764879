#pragma once

#include <QAccessibleWidget>

class RQVScreen;

// What a screen reader sees of a character-cell screen: static, read-only text, one line
// per row, named by the window after the screen's purpose. Out of order, its description
// says so; the text under the hatch still reads.
class RScreenAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit RScreenAccessible(RQVScreen* screen);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    // The text interface; the screen has no selection and its text is never edited.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override;
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    RQVScreen* Screen() const;
    QString Text() const;
};
