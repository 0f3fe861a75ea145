#pragma once

#include <QObject>
#include <functional>

// Turns SIGTERM, SIGINT and SIGHUP (logout, Ctrl+C, a closed terminal) into
// a call on the user-interface thread, so the game ends the way its close
// button ends it. The handler only writes a byte to a pipe; the pipe is read
// by the event loop, also by the loops that run inside a chain or a dialog.
// The handlers stay once installed; without a QuitSignals the signals are
// let go.
class QuitSignals : public QObject {
  public:
    explicit QuitSignals(std::function<void()> onSignal);

  private:
    void Drain();

    std::function<void()> onSignal_;
};
