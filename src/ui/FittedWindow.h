#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>

// Shows a fixed-size window shrunk as a whole, its layout kept, for a screen too small
// for it: the window lives in a scene, drawn and clicked through a scaled view. (Qt's
// own scaling cannot shrink widgets below their design size.) Closing either closes both.
class RFittedWindow : public QGraphicsView {
public:
    RFittedWindow(QWidget& window, double factor);
    // Hands the window back: the scene would otherwise delete it with its proxy, while
    // the window belongs to whoever made it.
    ~RFittedWindow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QGraphicsScene Scene;
    QWidget& Window;
    class QGraphicsProxyWidget* Proxy;
};
