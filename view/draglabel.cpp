#include "view/draglabel.h"

#include <QMouseEvent>
#include <QWindow>

void TDragLabel::StartWindowMove(QPoint globalPos) {
    QWidget* win = window();
    if (win->windowHandle() && win->windowHandle()->startSystemMove()) return;
    following_ = true;
    grabOffset_ = globalPos - win->pos();
}

void TDragLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit mouseDown(event->button(), event->globalPosition().toPoint());
}

void TDragLabel::mouseMoveEvent(QMouseEvent* event) {
    if (following_) window()->move(event->globalPosition().toPoint() - grabOffset_);
}

void TDragLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) following_ = false;
}
