#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>

class QScreen;
class QWindow;

// Tells when the window's screen is another one (the window moved, or its
// screen went) or its screen changed its size, so that the window can come
// within that screen's largest size and lie wholly on it.
class ScreenWatch : public QObject {
  public:
    explicit ScreenWatch(std::function<void()> changed) : changed_(std::move(changed)) {}

    // Follows `window` from now on; again for the same window does nothing.
    void Follow(QWindow* window);

  private:
    void Watch(QScreen* screen);

    std::function<void()> changed_;
    QWindow* window_ = nullptr;
    QMetaObject::Connection geometry_, available_;
};
