#pragma once
// Copies of the real game played under a private X server, as a player plays
// them: keys and clicks through xdotool, signals from outside.

#include <grp.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "records/settings/hiscore.h"
#include "support/private_display.h"
#include "support/tool_output.h"
#include "view/places.h"

// The table in a copy's file as "name:score" entries, top first.
inline QStringList TableIn(const QString& path) {
    HiScoreFile file(path.toStdString());
    HiScoreNames names;
    HiScoreValues scores{};
    file.Load(names, scores);
    QStringList table;
    for (int i = 0; i < HiScoreEntries; ++i)
        table << QString::fromStdString(names[i]) + ":" + QString::number(scores[i]);
    return table;
}

inline QStringList NamesIn(const QString& path) {
    QStringList names;
    for (const QString& entry : TableIn(path)) names << entry.section(':', 0, 0);
    return names;
}

// One copy of the game in a folder of its own, so its ini.ini is beside it.
class GameCopy {
  public:
    GameCopy(const QString& folder, const QString& display) : folder_(folder), display_(display) {}
    ~GameCopy() {
        if (game_.state() != QProcess::NotRunning) {
            game_.kill();
            game_.waitForFinished();
        }
    }

    QString iniPath() const { return folder_ + "/ini.ini"; }
    // Set in the game's environment when it starts, over the test's own.
    void SetEnv(const QString& name, const QString& value) { env_.insert(name, value); }
    void SetEnv(const QProcessEnvironment& env) {
        for (const QString& name : env.keys()) SetEnv(name, env.value(name));
    }
    // Left out of the game's environment.
    void UnsetEnv(const QString& name) { unset_ << name; }
    // Given to the game on its command line.
    void SetArguments(const QStringList& arguments) { arguments_ = arguments; }
    // The game runs as this user (the test must be root), as a player would.
    void RunAs(uid_t user, gid_t group) {
        game_.setChildProcessModifier([user, group] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
                ::_exit(126);
        });
    }

    // Installs the program beside the folder's ini.ini and starts it; true once
    // it runs. Its windows are the test's to find.
    bool Launch() {
        const QString program = folder_ + "/wispet";
        if (!QFile::exists(program) && !QFile::copy(WISPET_EXE, program)) return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display_);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("SDL_AUDIODRIVER", "dummy");
        for (const QString& name : env_.keys()) env.insert(name, env_.value(name));
        for (const QString& name : unset_) env.remove(name);
        game_.setProcessEnvironment(env);
        game_.setWorkingDirectory(folder_);
        startClock_.start();
        game_.start(program, arguments_);
        return game_.waitForStarted();
    }

    // Launches the game; true once its window is on the X server's screen.
    bool Start(int timeoutMs = 20000) {
        if (!Launch()) return false;
        const QStringList windows = WaitForWindows(1, timeoutMs);
        if (windows.isEmpty()) {
            if (!running()) qWarning("the game ended before its window showed");
            WaitForExit(0);  // its status and standard error
            return false;
        }
        mainWindow_ = windows.front();
        return true;
    }
    qint64 msSinceStart() const { return startClock_.elapsed(); }

    // Windows of the game on the screen, the main window first.
    QStringList Windows() {
        QStringList found =
            Xdotool({"search", "--onlyvisible", "--pid", pid()}).split('\n', Qt::SkipEmptyParts);
        if (found.removeOne(mainWindow_)) found.prepend(mainWindow_);
        return found;
    }
    QStringList WaitForWindows(int count, int timeoutMs = 20000) {
        QElapsedTimer waiting;
        waiting.start();
        while (waiting.elapsed() < timeoutMs && game_.state() == QProcess::Running) {
            const QStringList found = Windows();
            if (found.size() >= count) return found;
            QTest::qWait(50);
        }
        return {};
    }

    // The first window on the screen that is not the main window.
    QString WaitForAnotherWindow(int timeoutMs = 20000) {
        QElapsedTimer waiting;
        waiting.start();
        while (waiting.elapsed() < timeoutMs && game_.state() == QProcess::Running) {
            for (const QString& window : Windows())
                if (window != mainWindow_) return window;
            QTest::qWait(50);
        }
        return {};
    }

    // Keys to a window the test gives the keyboard first; with no window, to
    // whichever window has it.
    void Keys(const QString& window, const QStringList& keys) {
        if (!window.isEmpty()) Xdotool({"windowfocus", "--sync", window});
        Xdotool(QStringList{"key", "--delay", "30"} + keys);
    }
    // A character the keyboard has no key for (an emoji) is first given a
    // free key of its own, for good: the key xdotool would bind for it lasts
    // only as long as the press, and a game that reads the changed keyboard
    // map after that finds nothing on it.
    void Type(const QString& window, const QString& text) {
        if (!window.isEmpty()) Xdotool({"windowfocus", "--sync", window});
        for (const char32_t character : text.toUcs4()) {
            const QString typed = QString::fromUcs4(&character, 1);
            if (character < 0x80) {
                Xdotool({"type", "--delay", "60", typed});
                continue;
            }
            const QString hex = QString::number(uint(character), 16);
            const QString keys = ToolOutput("xmodmap", {"-pke"}, "DISPLAY", display_);
            const QRegularExpression bound("\\bU0*" + hex + "\\b",
                                           QRegularExpression::CaseInsensitiveOption);
            if (!keys.contains(bound)) {
                static const QRegularExpression freeKey("^keycode +(\\d+) = *$",
                                                        QRegularExpression::MultilineOption);
                QString free;
                for (auto found = freeKey.globalMatch(keys); found.hasNext();)
                    free = found.next().captured(1);
                ToolOutput("xmodmap", {"-e", QString("keycode %1 = U%2").arg(free, hex)}, "DISPLAY",
                           display_);
            }
            Xdotool({"key", "--delay", "60", "U" + hex});
        }
    }
    void Click(const QString& window, int x, int y, int button = 1) {
        Xdotool({"mousemove", "--window", window, QString::number(x), QString::number(y)});
        Xdotool({"click", QString::number(button)});
    }
    // The cross in the title bar, of this copy's window brought to the top;
    // `scale`: screen pixels to a pixel of the window at its own size.
    void ClickClose(int scale = 1) {
        const QRect cross = PlaceOf(MainWindowPlaces, "SpeedButton6");
        Xdotool({"windowraise", mainWindow_});
        Click(mainWindow_, (cross.x() + cross.width() / 2) * scale,
              (cross.y() + cross.height() / 2) * scale);
    }

    // Where a window is on the screen, in screen pixels; empty once it is gone.
    QRect Geometry(const QString& window) {
        const QString info = ToolOutput("xwininfo", {"-id", window}, "DISPLAY", display_);
        auto value = [&](const char* name) {
            const QRegularExpression line(QString("%1:\\s+(-?\\d+)").arg(name));
            return line.match(info).captured(1).toInt();
        };
        return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                     value("Height"));
    }
    // Waits until the window's place on the screen is one `wanted` takes;
    // gives that place, or the last one seen if it never came to one.
    QRect WaitForPlace(const QString& window, const std::function<bool(QRect)>& wanted,
                       int timeoutMs = 10000) {
        QRect geometry;
        const bool placed = QTest::qWaitFor(
            [&] {
                geometry = Geometry(window);
                return wanted(geometry) || !running();
            },
            timeoutMs);
        if (!placed) qWarning("the window stayed at %s", qPrintable(Text(geometry)));
        return geometry;
    }
    // Waits until the window has that size; gives its place then, or the
    // last one seen if it never came to it. A window manager may resize a
    // window and move it in two steps: the place may still change.
    QRect WaitForSize(const QString& window, QSize size, int timeoutMs = 10000) {
        return WaitForPlace(
            window, [&](QRect geometry) { return geometry.size() == size; }, timeoutMs);
    }
    static QString Text(QRect r) {
        return QString("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    // What the screen shows of the rectangle, as the X server holds it.
    QImage Screenshot(QRect rect) {
        const QByteArray png = ToolBytes("import",
                                         {"-window", "root", "-crop",
                                          QString("%1x%2+%3+%4")
                                              .arg(rect.width())
                                              .arg(rect.height())
                                              .arg(rect.x())
                                              .arg(rect.y()),
                                          "png:-"},
                                         "DISPLAY", display_);
        return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    }

    // Starts a game and drops every pair until the name dialog asks for a
    // name; gives the dialog's window, or nothing if it never came.
    QString PlayToTheNameDialog(int timeoutMs = 90000) {
        // From the ready state the first Enter starts the game and the second
        // does nothing; after a game the first shows a fresh board.
        Keys(mainWindow_, {"Return", "Return"});
        QElapsedTimer playing;
        playing.start();
        while (playing.elapsed() < timeoutMs && game_.state() == QProcess::Running) {
            const QStringList windows = Windows();
            if (windows.size() > 1) {
                qInfo("name dialog after %lld ms of play", playing.elapsed());
                return windows.back();
            }
            Keys(mainWindow_, {"Up", "Down"});  // upright, the pairs top out sooner
            QTest::qWait(150);
        }
        return {};
    }

    // Types a name into the open dialog and confirms it; true once it closed.
    bool EnterName(const QString& dialog, const QString& name) {
        // Whatever the box holds: "Foo" or the last name, selected, or what
        // keys meant for the game did to them as the dialog opened.
        Keys(dialog, {"ctrl+a", "BackSpace"});
        if (!name.isEmpty()) Type(dialog, name);
        Keys(dialog, {"Return"});
        QElapsedTimer waiting;
        waiting.start();
        while (waiting.elapsed() < 10000) {
            if (!Windows().contains(dialog)) return true;
            QTest::qWait(50);
        }
        return false;
    }

    // False once the game has ended (there is no process left to signal).
    bool Signal(int signal) {
        const auto pid = static_cast<pid_t>(game_.processId());
        return pid > 0 && ::kill(pid, signal) == 0;
    }

    // The exit status once the game has ended by itself; -1 if it is still
    // running after the timeout, -2 if it crashed. Anything but 0 shows what
    // the game wrote to standard error.
    int WaitForExit(int timeoutMs = 20000) {
        const bool ended =
            game_.state() == QProcess::NotRunning || game_.waitForFinished(timeoutMs);
        const int status = !ended                                       ? -1
                           : game_.exitStatus() == QProcess::NormalExit ? game_.exitCode()
                                                                        : -2;
        if (status != 0) qWarning("the game's standard error:\n%s", qPrintable(standardError()));
        return status;
    }
    // The signal that ended the game, 0 if it ended by itself.
    int KilledBy() const {
        return game_.state() == QProcess::NotRunning && game_.exitStatus() == QProcess::CrashExit
                   ? game_.exitCode()
                   : 0;
    }
    bool running() const { return game_.state() == QProcess::Running; }
    // All the game has written to standard error so far.
    QString standardError() {
        standardError_ += QString::fromLocal8Bit(game_.readAllStandardError());
        return standardError_;
    }
    const QString& mainWindow() const { return mainWindow_; }
    qint64 processId() const { return game_.processId(); }

    QString Xdotool(const QStringList& arguments) {
        return ToolOutput("xdotool", arguments, "DISPLAY", display_);
    }

  private:
    QString pid() const { return QString::number(processId()); }

    QString folder_;
    QString display_;
    QProcessEnvironment env_;
    QStringList unset_;
    QStringList arguments_;
    QProcess game_;
    QString mainWindow_;
    QElapsedTimer startClock_;
    QString standardError_;
};
