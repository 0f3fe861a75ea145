#pragma once

#include <QObject>
#include <functional>

class QWindow;

// Tells, once, when a window's first frame is on screen: after its first
// expose has painted it.
class FirstFrameWatch : public QObject {
  public:
    explicit FirstFrameWatch(std::function<void()> shown) : shown_(std::move(shown)) {}

    // Watches `window` from now on, until its first frame; once that has
    // been told, or while another window is watched, it does nothing.
    void Watch(QWindow* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> shown_;
    QWindow* window_ = nullptr;
    bool told_ = false;
};
