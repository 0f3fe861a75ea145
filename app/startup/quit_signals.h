#pragma once

#include <QObject>
#include <functional>

// Turns SIGTERM, SIGINT and SIGHUP (logout, Ctrl+C, a closed terminal), and
// the session manager ending the session, into a call on the user-interface
// thread, so the game ends the way its close button ends it. The handler only
// writes a byte to a pipe; the pipe is read by the event loop, also by the
// loops that run inside a chain, a dialog or a box. A second signal ends the
// process at once, as if the game had never caught it: whatever holds up the
// close, a player's second Ctrl+C or kill is not ignored, and the file on
// disk is whole either way, since a save replaces it in one step. The
// handlers stay once installed; without a QuitSignals the signals are let go.
class QuitSignals : public QObject {
  public:
    explicit QuitSignals(std::function<void()> onSignal);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Drain();

    std::function<void()> onSignal_;
};
