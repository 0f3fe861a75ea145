#include "view/window_title.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// Qt hands a widget's caption to its native window when the window is made
// and whenever the caption changes; right after both, this puts the
// application's title there instead.
class ApplicationTitle : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange)
            if (QWindow* window = static_cast<QWidget*>(watched)->windowHandle())
                window->setTitle(QGuiApplication::applicationDisplayName());
        return false;
    }
};

}  // namespace

void ShowApplicationTitle(QWidget* window) {
    window->installEventFilter(new ApplicationTitle(window));
}
