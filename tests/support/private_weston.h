#pragma once
// The one way the tests start a Wayland compositor of their own: weston with
// its desktop shell and XWayland, nested as one window in a private X server.
// Its clients get input as a player gives it: xdotool presses keys and
// clicks on weston's window in that X server, and weston hands them on to
// the window that has its keyboard or lies under its pointer.

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "support/private_display.h"
#include "support/tool_output.h"

class PrivateWeston {
  public:
    struct Options {
        QSize screen{1024, 768};
    };
    // A window on weston's screen, as weston draws it.
    struct View {
        QString what;    // role, client, title and app id, as weston describes it
        qint64 pid = 0;  // the Wayland client's: for an X11 window, XWayland's
        QRect rect;      // with whatever weston draws around an X11 window
    };

    PrivateWeston() : PrivateWeston(Options{}) {}
    // The X server's screen is a pixel larger each way than weston's window,
    // so that the pointer can leave that window.
    explicit PrivateWeston(Options options) : host_({.screen = options.screen + QSize(1, 1)}) {
        if (host_.name().isEmpty() || !runtime_.isValid()) return;
        QProcessEnvironment env = host_.env();
        env.insert("XDG_RUNTIME_DIR", runtime_.path());
        env.remove("WAYLAND_DISPLAY");
        weston_.setProcessEnvironment(env);
        // Drawn without a GPU, so that its windows are the clients' own pixels.
        weston_.start("weston",
                      {"--no-config", "--backend=x11-backend.so", "--use-pixman",
                       QString("--width=%1").arg(options.screen.width()),
                       QString("--height=%1").arg(options.screen.height()),
                       "--socket=" + SocketName, "--xwayland", "--idle-time=0", "--debug"});
        const QRegularExpression xserver("xserver listening on display (:\\d+)");
        const bool ready = weston_.waitForStarted() &&
                           QTest::qWaitFor(
                               [&] {
                                   log_ += QString::fromLocal8Bit(weston_.readAllStandardError());
                                   if (weston_.state() != QProcess::Running) return true;
                                   xwayland_ = xserver.match(log_).captured(1);
                                   // The panel is up, so new windows go below it.
                                   return !xwayland_.isEmpty() && SceneGraph().contains("panel");
                               },
                               20000);
        const QString window = ToolOutput("xdotool", {"search", "--class", "Weston Compositor"},
                                          "DISPLAY", host_.name())
                                   .section('\n', 0, 0);
        if (!ready || weston_.state() != QProcess::Running || window.isEmpty()) return;
        window_ = window;
        // Weston follows the pointer only once it has entered its window.
        Host({"mousemove", QString::number(options.screen.width()),
              QString::number(options.screen.height())});
        Host({"mousemove", QString::number(options.screen.width() - 1),
              QString::number(options.screen.height() - 1)});
        // The X server's keyboard goes to weston's window once and for all,
        // before any client is there. Weston takes its keyboard from its
        // clients when its window loses the X focus, and on a busy machine
        // may not give it back when the focus returns: a window focused
        // again for each key press could leave the game deaf to them.
        Host({"windowfocus", "--sync", window_});
        running_ = true;
    }
    ~PrivateWeston() {
        if (weston_.state() == QProcess::NotRunning) return;
        weston_.terminate();
        if (!weston_.waitForFinished(5000)) weston_.kill();
        weston_.waitForFinished();
    }
    PrivateWeston(const PrivateWeston&) = delete;
    PrivateWeston& operator=(const PrivateWeston&) = delete;

    // False when the X server, weston or its XWayland did not start.
    bool running() const { return running_; }
    // What a client of this weston finds in its environment, as on a Wayland
    // desktop: the compositor, XWayland as DISPLAY, and the session's type.
    QProcessEnvironment ClientEnv() const {
        QProcessEnvironment env;
        env.insert("XDG_RUNTIME_DIR", runtime_.path());
        env.insert("WAYLAND_DISPLAY", SocketName);
        env.insert("DISPLAY", xwayland_);
        env.insert("XDG_SESSION_TYPE", "wayland");
        return env;
    }
    const QString& xwaylandDisplay() const { return xwayland_; }

    // The top-level windows on weston's screen, the topmost first.
    QList<View> Windows() {
        QList<View> views;
        const QRegularExpression view(
            "\\tView \\d+ \\((.*top-level window.*)\\):\\n\\t\\tposition: \\((-?\\d+), (-?\\d+)\\) "
            "-> \\((-?\\d+), (-?\\d+)\\)");
        const QRegularExpression pid("PID (\\d+)");
        for (const QRegularExpressionMatch& m : view.globalMatch(SceneGraph())) {
            const QPoint from(m.captured(2).toInt(), m.captured(3).toInt());
            const QPoint to(m.captured(4).toInt(), m.captured(5).toInt());
            views.append({m.captured(1), pid.match(m.captured(1)).captured(1).toLongLong(),
                          QRect(from, to - QPoint(1, 1))});
        }
        return views;
    }
    // Whether weston shows its on-screen keyboard.
    bool InputPanelShown() { return SceneGraph().contains(", input panel,"); }

    // Keys pressed on weston's window: they reach the window that weston
    // gives its keyboard.
    void Keys(const QStringList& keys) { Host(QStringList{"key", "--delay", "30"} + keys); }
    void Type(const QString& text) { Host({"type", "--delay", "60", text}); }
    // A left click at a point of weston's screen.
    void Click(QPoint at) {
        Host({"mousemove", "--window", window_, QString::number(at.x()), QString::number(at.y())});
        Host({"click", "1"});
    }

    // What weston's screen shows, as its window on the X server holds it.
    QImage Screenshot() {
        return QImage::fromData(
                   ToolBytes("import", {"-window", window_, "png:-"}, "DISPLAY", host_.name()),
                   "PNG")
            .convertToFormat(QImage::Format_RGB32);
    }

    // What weston and its X server wrote to standard error.
    QString errors() {
        log_ += QString::fromLocal8Bit(weston_.readAllStandardError());
        return host_.errors() + log_;
    }

  private:
    static inline const QString SocketName = "wayland-wispet";

    QString SceneGraph() const {
        return ToolOutput("weston-debug", {"scene-graph"}, "WAYLAND_DISPLAY",
                          runtime_.filePath(SocketName));
    }
    void Host(const QStringList& arguments) {
        ToolOutput("xdotool", arguments, "DISPLAY", host_.name());
    }

    PrivateDisplay host_;
    QTemporaryDir runtime_;  // XDG_RUNTIME_DIR, made for the owner alone
    QProcess weston_;
    QString log_;
    QString xwayland_;  // XWayland's display
    QString window_;    // weston's own window on the host
    bool running_ = false;
};
