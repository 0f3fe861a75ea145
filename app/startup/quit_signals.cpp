#include "app/startup/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace {

constexpr int QuitSignalNumbers[] = {SIGTERM, SIGINT, SIGHUP};

int pipeFds[2] = {-1, -1};
std::atomic<int> signalsCaught{0};  // lock-free, so a handler may count

void OnSignal(int signal) {
    if (signalsCaught.fetch_add(1) > 0) {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        ::sigaction(signal, &action, nullptr);
        ::raise(signal);  // delivered, with its default action, once this returns
        return;
    }
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], &byte, 1);
    errno = saved;
}

// Once per process, and kept to its end.
bool InstallHandlers() {
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : QuitSignalNumbers) sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    for (const int signal : QuitSignalNumbers) ::sigaction(signal, &action, nullptr);
    return true;
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
    // The session manager's end of the session comes as the application's quit event.
    QCoreApplication::instance()->installEventFilter(this);
    static const bool installed = InstallHandlers();
    if (!installed) return;  // the signals then end the game as they always did
    auto* notifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &QuitSignals::Drain);
}

bool QuitSignals::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) onSignal_();
    return QObject::eventFilter(watched, event);
}

void QuitSignals::Drain() {
    char bytes[64];
    while (::read(pipeFds[0], bytes, sizeof bytes) > 0) {
    }
    onSignal_();
}
