// The game as the desktop sees it: its command line, and what a window
// manager reads off its window under a real X server.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <map>

#include "app/startup/command_line.h"
#include "app/startup/identity.h"
#include "app/u1.h"
#include "records/name.h"
#include "support/scratch_mainform.h"
#include "view/icon.h"

#include "support/game_copy.h"

namespace {

// Runs a program to its end; false if it did not end within the time.
bool Run(QProcess& process, const QString& program, const QStringList& arguments, int ms = 20000) {
    process.start(program, arguments);
    if (process.waitForFinished(ms)) return true;
    process.kill();
    process.waitForFinished();
    return false;
}

// The pictures of _NET_WM_ICON, by width: width, height, then that many ARGB pixels, repeated.
std::map<int, QImage> IconsOf(const QString& xprop) {
    std::map<int, QImage> icons;
    QList<quint32> values;
    const QString list = xprop.section('=', 1);
    for (const QString& value : list.split(',', Qt::SkipEmptyParts))
        values.append(value.trimmed().toUInt());
    for (qsizetype at = 0; at + 2 <= values.size();) {
        const int w = int(values[at]), h = int(values[at + 1]);
        at += 2;
        if (w <= 0 || h <= 0 || at + qsizetype(w) * h > values.size()) break;
        QImage icon(w, h, QImage::Format_ARGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) icon.setPixel(x, y, values[at++]);
        icons[w] = icon;
    }
    return icons;
}

// A key's value in the game's desktop entry, as the build writes it.
QString DesktopEntryValue(const QString& key) {
    QFile file(WISPET_DESKTOP_ENTRY);
    if (!file.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(key.toUtf8() + '=')) return QString::fromUtf8(line.mid(key.size() + 1));
    return {};
}

}  // namespace

class TestDesktop : public QObject {
    Q_OBJECT

  private slots:
    // --help and --version answer and end; anything else is refused with
    // the usage on standard error. None of them needs a display, and none
    // opens the sound output: with no display, and SDL told to write its
    // sound to a file, no window could open and no file appears.
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");  // a pattern standard output matches
        QTest::addColumn<QString>("err");  // and standard error
        const QString usage = "^Usage: \\S*wispet \\[options\\]\\n.*-h, --help.*-v, --version";
        const QString version = "^Wispet " WISPET_VERSION "\\n$";
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << "^$";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << "^$";
        QTest::newRow("--help names the recordings' options")
            << QStringList{"--help"} << 0
            << "--watch <N\\|last\\|FILE\\|CODE>.*--check-replay <N\\|last\\|FILE\\|CODE>.*"
               "--export-replay <N\\|last FILE>.*--history.*--stats.*--share-code "
               "<N\\|last\\|FILE>.*--export-animation <N\\|last\\|FILE OUT.gif>"
            << "^$";
        QTest::newRow("a place beyond the table")
            << QStringList{"--check-replay", "7"} << 2 << "^$"
            << "^Wispet: a place in the table is 1 to 6: 7\n$";
        QTest::newRow("no recording at a place")
            << QStringList{"--export-replay", "1", "out.replay"} << 2 << "^$"
            << "^Wispet: entry 1 of the table has no recording\n$";
        QTest::newRow("--export-replay without a file")
            << QStringList{"--export-replay", "1"} << 2 << "^$"
            << "^wispet: --export-replay takes N and a FILE.\n";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "^$";
        QTest::newRow("-v") << QStringList{"-v"} << 0 << version << "^$";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "^$"
                                        << "^wispet: Unknown option 'bogus'.\\n" + usage.mid(1);
        QTest::newRow("unknown option beside --help") << QStringList{"--help", "-x"} << 2 << "^$"
                                                      << "Unknown option 'x'";
        QTest::newRow("a file to watch that is not there")
            << QStringList{"level2"} << 2 << "^$"
            << "^Wispet: /\\S*/level2: no such file\\n$";
        QTest::newRow("two files") << QStringList{"level1", "level2"} << 2 << "^$"
                                   << "^wispet: Unexpected argument 'level1'.\\n";
        QTest::newRow("--watch and a file") << QStringList{"--watch", "1", "level2"} << 2 << "^$"
                                            << "^wispet: Unexpected argument 'level2'.\\n";
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("SDL_AUDIODRIVER", "disk");
        env.insert("SDL_DISKAUDIOFILE", dir.filePath("sound.raw"));
        game.setProcessEnvironment(env);
        game.setWorkingDirectory(dir.path());
        QVERIFY(Run(game, WISPET_EXE, arguments));
        const QString stdOut = QString::fromLocal8Bit(game.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(game.readAllStandardError());
        const auto options = QRegularExpression::DotMatchesEverythingOption;
        QVERIFY2(QRegularExpression(out, options).match(stdOut).hasMatch(), qPrintable(stdOut));
        QVERIFY2(QRegularExpression(err, options).match(stdErr).hasMatch(), qPrintable(stdErr));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), status);
        QVERIFY(!QFileInfo::exists(dir.filePath("sound.raw")));
    }

    // Without a display the game says in one line which display it tried and
    // that it needs a desktop session, and ends with status 1 (no abort).
    void noDisplay_data() {
        QTest::addColumn<QString>("display");  // empty: not set
        QTest::addColumn<QString>("line");
        const QString needs = "; the game needs a desktop session to show its window\n";
        QTest::newRow("none set")
            << QString()
            << "wispet: no display: neither DISPLAY nor WAYLAND_DISPLAY is set" + needs;
        QTest::newRow("an X display with no server")
            << ":64999"
            << "wispet: cannot open the X display \":64999\" (DISPLAY)" + needs;
    }
    void noDisplay() {
        QFETCH(QString, display);
        QFETCH(QString, line);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");  // the toolkit's own choice, as a player's
        if (!display.isEmpty()) env.insert("DISPLAY", display);
        game.setProcessEnvironment(env);
        game.setWorkingDirectory(dir.path());
        QVERIFY(Run(game, WISPET_EXE, {}));
        QCOMPARE(QString::fromLocal8Bit(game.readAllStandardError()), line);
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 1);
    }

    // The toolkit's own options start the game; the application object takes them.
    void toolkitOptionsStartTheGame_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("a session restored") << QStringList{"-session", "10d2f3e4a5b6c7"};
        QTest::newRow("platform and name") << QStringList{"-platform", "xcb", "-name", "w"};
        QTest::newRow("double dash, value joined") << QStringList{"--style=Fusion", "-reverse"};
    }
    void toolkitOptionsStartTheGame() {
        QFETCH(QStringList, arguments);
        arguments.prepend("wispet");
        std::vector<QByteArray> bytes;
        for (const QString& argument : arguments) bytes.push_back(argument.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& b : bytes) argv.push_back(b.data());
        QCOMPARE(AnswerCommandLine(int(argv.size()), argv.data()), std::optional<int>());
    }

    // The window manager shows the application's title for both windows;
    // the captions stay the game's own.
    void titles() {
        NameTheApplication();
        ScratchMainform mainform;
        TNameform& nameform = mainform.Nameform();
        QVERIFY(mainform.Shown());
        QCOMPARE(mainform.windowHandle()->title(), QString("Wispet"));
        QCOMPARE(mainform.windowTitle(), QString("gloamfeast"));
        nameform.setWindowTitle("Game Over");
        nameform.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nameform));
        QCOMPARE(nameform.windowHandle()->title(), QString("Wispet"));
        nameform.setWindowTitle(QString());  // while it is shown
        QCOMPARE(nameform.windowHandle()->title(), QString("Wispet"));
        QCOMPARE(nameform.windowTitle(), QString());
        nameform.hide();
        mainform.hide();
        // The desktop entry that the windows are tied to is the one installed.
        QCOMPARE(QGuiApplication::desktopFileName() + ".desktop",
                 QFileInfo(WISPET_DESKTOP_ENTRY).fileName());
    }

    // What xprop shows of the real game's window: the title "Wispet", the
    // wisp in every size the package installs, and the class the desktop
    // entry names, so that the task bar ties the window to the entry.
    void windowManager_data() {
        QTest::addColumn<bool>("openbox");
        QTest::newRow("openbox") << true;
        QTest::newRow("no window manager") << false;
    }
    void windowManager() {
        QFETCH(bool, openbox);
        PrivateDisplay x({.windowManager = openbox});
        QVERIFY2(
            !x.name().isEmpty(),
            qPrintable("no Xvfb, or no openbox (./build.sh test installs them): " + x.errors()));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        GameCopy game(dir.path(), x.name());
        game.SetEnv("QT_SCALE_FACTOR", "1");
        game.SetEnv("XDG_CONFIG_HOME", dir.path());
        QVERIFY2(game.Start(), qPrintable("no window; X server: " + x.errors()));
        const QString window = game.mainWindow();
        const QString names =
            ToolOutput("xprop", {"-id", window, "-notype", "WM_NAME", "_NET_WM_NAME", "WM_CLASS"},
                       "DISPLAY", x.name());
        const QString icon = ToolOutput("xprop", {"-id", window, "-notype", "32c", "_NET_WM_ICON"},
                                        "DISPLAY", x.name());

        QVERIFY2(names.contains("WM_NAME = \"Wispet\"\n"), qPrintable(names));
        QVERIFY2(names.contains("_NET_WM_NAME = \"Wispet\"\n"), qPrintable(names));
        const QString wmClass = DesktopEntryValue("StartupWMClass");
        QVERIFY(!wmClass.isEmpty());
        QVERIFY2(names.contains(QString("WM_CLASS = \"wispet\", \"%1\"\n").arg(wmClass)),
                 qPrintable(names));

        const std::map<int, QImage> icons = IconsOf(icon);
        QCOMPARE(int(icons.size()), int(IconSizes.size()));
        for (int size : IconSizes) {
            QVERIFY2(icons.count(size), qPrintable(QString("no %1-pixel icon").arg(size)));
            QCOMPARE(icons.at(size), WispIcon(size).convertToFormat(QImage::Format_ARGB32));
        }
    }

    // The window manager knows the name dialog is the game's (WM_TRANSIENT_FOR):
    // a click on the game's window, while the dialog is open, leaves the
    // dialog on top with the keyboard, and what is typed then is the name.
    void nameDialogBelongsToTheGame() {
        PrivateDisplay x({.windowManager = true});
        QVERIFY2(!x.name().isEmpty(), qPrintable("no Xvfb or openbox: " + x.errors()));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        GameCopy game(dir.path(), x.name());
        game.SetEnv("QT_SCALE_FACTOR", "1");
        QVERIFY(game.Start());
        const QString dialog = game.PlayToTheNameDialog();
        QVERIFY2(!dialog.isEmpty(), "the name dialog never opened");
        const auto window = [&](const QString& xprop) {
            return xprop.section("window id # ", 1).trimmed().toULongLong(nullptr, 16);
        };
        const auto property = [&](const QString& id, const QString& name) {
            return ToolOutput("xprop", {"-id", id, name}, "DISPLAY", x.name());
        };
        const qulonglong mainId = game.mainWindow().toULongLong();
        const qulonglong dialogId = dialog.toULongLong();
        QCOMPARE(window(property(dialog, "WM_TRANSIENT_FOR")), mainId);

        // Once the window manager has handled the click, the dialog is to be
        // the active window, on top.
        game.Click(game.mainWindow(), 60, 150);
        QVERIFY(x.SyncWindowManager());
        QVERIFY(QTest::qWaitFor(
            [&] {
                return window(x.Root("_NET_ACTIVE_WINDOW")) == dialogId &&
                       x.Root("_NET_CLIENT_LIST_STACKING")
                           .trimmed()
                           .endsWith("0x" + QString::number(dialogId, 16));
            },
            10000));
        game.Keys({},
                  {"End", "BackSpace", "BackSpace", "BackSpace"});  // to whichever has the keyboard
        game.Type({}, "Obx");
        game.Keys({}, {"Return"});
        QVERIFY2(QTest::qWaitFor([&] { return !game.Windows().contains(dialog); }, 10000),
                 "the dialog did not close: it lost the keyboard");
        // Saved as soon as the dialog has handed the name to the game.
        QVERIFY(QTest::qWaitFor([&] { return NamesIn(game.iniPath())[0] == "Obx"; }, 10000));
        game.ClickClose();
        QCOMPARE(game.WaitForExit(), 0);
    }
};

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
