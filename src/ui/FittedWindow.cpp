/*
 * Puts a window into a graphics scene and shows it through a view scaled by one factor, with a
 * fixed size to match. The view closes when it sees the window hide, and its own closing asks the
 * window first. On destruction the window leaves the scene before the scene goes.
 */
#include "FittedWindow.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>

RFittedWindow::RFittedWindow(QWidget& window, double factor)
    : Window(window), Proxy(Scene.addWidget(&window)) {
    setWindowTitle(window.windowTitle());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
    Scene.setSceneRect(QRectF(QPointF(0, 0), window.size()));
    setScene(&Scene);
    setTransform(QTransform::fromScale(factor, factor));
    setFixedSize((QSizeF(window.size()) * factor).toSize());
    window.installEventFilter(this);
}

RFittedWindow::~RFittedWindow() {
    Window.removeEventFilter(this);
    Proxy->setWidget(nullptr);
}

// The window closes itself (at the end of a debug win) by hiding in the scene.
bool RFittedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Window && event->type() == QEvent::Hide)
        close();
    return QGraphicsView::eventFilter(watched, event);
}

void RFittedWindow::closeEvent(QCloseEvent* event) {
    // A window already hidden is not asked again; one that refuses to close keeps the view open.
    if (Window.isVisible() && !Window.close()) {
        event->ignore();
        return;
    }
    QGraphicsView::closeEvent(event);
}
