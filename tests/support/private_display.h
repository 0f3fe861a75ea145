#pragma once
// The one way the tests start an X server of their own: Xvfb on a display it
// picks itself, optionally with openbox managing its windows.

#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSize>
#include <QTest>
#include <cstdio>

#include "support/tool_output.h"

class PrivateDisplay {
  public:
    struct Options {
        bool windowManager = false;
        QSize screen{1024, 768};
    };

    PrivateDisplay() : PrivateDisplay(Options{}) {}
    explicit PrivateDisplay(Options options) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        server_.setProgram("Xvfb");
        // -noreset: a server resets when its last client leaves, and refuses
        // whoever connects meanwhile.
        const QString screen =
            QString("%1x%2x24").arg(options.screen.width()).arg(options.screen.height());
        server_.setArguments({"-displayfd", QString::number(fds[1]), "-noreset", "-screen", "0",
                              screen, "-nolisten", "tcp"});
        server_.setChildProcessModifier([fds] { ::close(fds[0]); });
        server_.start();
        ::close(fds[1]);
        QFile answer;
        if (server_.waitForStarted() && answer.open(fds[0], QIODevice::ReadOnly)) {
            const QByteArray number = answer.readLine().trimmed();
            if (!number.isEmpty()) name_ = ":" + QString::fromLatin1(number);
        }
        ::close(fds[0]);
        if (name_.isEmpty() || !options.windowManager) return;
        // openbox takes the screen (and says so on the root window) well
        // before it handles the windows that map meanwhile: a window mapped
        // then may wait unmanaged, unseen, until some later event wakes
        // openbox. Its startup command runs once it is ready, and marks the
        // root window.
        wm_.setProcessEnvironment(env());
        wm_.start("openbox", {"--sm-disable", "--startup",
                              "xprop -root -f _TEST_WM_READY 8s -set _TEST_WM_READY yes"});
        const bool managed =
            wm_.waitForStarted() && QTest::qWaitFor(
                                        [&] {
                                            return wm_.state() != QProcess::Running ||
                                                   Root("_TEST_WM_READY").contains("yes");
                                        },
                                        20000);
        if (!managed || wm_.state() != QProcess::Running) name_.clear();
    }
    ~PrivateDisplay() {
        for (QProcess* process : {&wm_, &server_}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->terminate();
            if (!process->waitForFinished(5000)) process->kill();
            process->waitForFinished();
        }
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // The X server goes away at once, as when it crashes.
    void Kill() {
        server_.kill();
        server_.waitForFinished();
    }

    // Empty when the server (or the window manager asked for) did not start.
    const QString& name() const { return name_; }
    // The test's own environment, pointed at this display.
    QProcessEnvironment env() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", name_);
        return env;
    }
    // What the server and the window manager wrote to standard error.
    QString errors() {
        QByteArray errors = server_.readAllStandardError();
        if (!wm_.program().isEmpty()) errors += wm_.readAllStandardError();
        return QString::fromLocal8Bit(errors);
    }
    // A property of the root window, as xprop prints it.
    QString Root(const QString& property) const {
        return ToolOutput("xprop", {"-root", "-notype", property}, "DISPLAY", name_);
    }
    // Waits until the window manager has handled what it was asked before:
    // it changes the number of desktops when asked only after that.
    bool SyncWindowManager() {
        const auto desktops = [&] {
            return Root("_NET_NUMBER_OF_DESKTOPS").section('=', 1).trimmed().toInt();
        };
        const int asked = desktops() == 2 ? 3 : 2;
        ToolOutput("xdotool", {"set_num_desktops", QString::number(asked)}, "DISPLAY", name_);
        return QTest::qWaitFor([&] { return desktops() == asked; }, 10000);
    }

  private:
    QProcess server_, wm_;
    QString name_;
};

// Runs a test's slots with this process's windows on an X server of its own,
// managed by openbox (or as `options` ask), started before the application:
// the whole run shares it.
template <class Test>
int RunOnAPrivateDisplay(int argc, char* argv[],
                         PrivateDisplay::Options options = {.windowManager = true}) {
    PrivateDisplay display(options);
    if (display.name().isEmpty()) {
        std::fprintf(stderr, "no X server with a window manager: %s\n",
                     qPrintable(display.errors()));
        return 1;
    }
    qputenv("DISPLAY", display.name().toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
