#pragma once
// The game's menu as a test sees it while it is open.

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <functional>

// Runs `inside` with the menu once it is open, from within its own loop.
// opened() is false if no menu opened; a menu still open after five seconds
// is closed, so a failing test cannot hang.
class MenuWatch : public QObject {
  public:
    explicit MenuWatch(std::function<void(QMenu&)> inside) : inside_(std::move(inside)) {
        clock_.start();
        timer_.callOnTimeout(this, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu && !done_) {
                done_ = true;
                inside_(*menu);
            } else if (clock_.elapsed() > 5000 && menu) {
                menu->close();
            }
        });
        timer_.start(10);
    }
    bool opened() const { return done_; }

  private:
    std::function<void(QMenu&)> inside_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool done_ = false;
};

// The menu's entries as they read, each marked "(disabled)" or "(checked)"
// where it is.
inline QStringList EntriesOf(const QMenu& menu) {
    QStringList entries;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            entries << action->text() + (action->isEnabled() ? "" : " (disabled)") +
                           (action->isChecked() ? " (checked)" : "");
    return entries;
}
