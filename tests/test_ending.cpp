// However the desktop ends the real game, it ends at once and keeps its
// scores: signals while a box is open, the X server going away while the name
// dialog waits, another program holding the table's folder locked, a home
// folder the player cannot write to.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <optional>

#include "support/game_copy.h"

namespace {

// Another program holding the folder's lock, as `flock FOLDER sleep 600` does,
// until Release().
class FolderLockHolder {
  public:
    explicit FolderLockHolder(const QString& folder) : folder_(folder) {
        // In a process group of its own, so that its sleeping child, which
        // holds the lock with it, goes too.
        holder_.setChildProcessModifier([] { ::setpgid(0, 0); });
        holder_.start("flock", {folder, "sleep", "600"});
    }
    ~FolderLockHolder() { Release(); }
    // True once the lock is held, as another flock sees it.
    bool Held() {
        return holder_.waitForStarted() && QTest::qWaitFor(
                                               [&] {
                                                   QProcess probe;
                                                   probe.start("flock", {"-n", folder_, "true"});
                                                   probe.waitForFinished();
                                                   return probe.exitCode() != 0;
                                               },
                                               10000);
    }
    void Release() {
        if (holder_.state() == QProcess::NotRunning) return;
        ::kill(-static_cast<pid_t>(holder_.processId()), SIGKILL);
        holder_.waitForFinished();
    }

  private:
    QString folder_;
    QProcess holder_;
};

const QStringList DefaultNames{"Foo", "Foo", "Foo", "Foo", "Foo", "Foo"};

}  // namespace

class TestEnding : public QObject {
    Q_OBJECT

    PrivateDisplay display_;

  private slots:
    void initTestCase() {
        if (display_.name().isEmpty()) QFAIL("Xvfb did not start");
    }

    // Whatever box is open, a quit signal closes it and ends the game with
    // status 0, and the table is saved; the text nobody acknowledged goes to
    // standard error.
    void signalWhileABoxIsOpen_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("signal");
        QTest::newRow("failed save after a name, SIGTERM") << "failed save" << int(SIGTERM);
        QTest::newRow("failed save at the close, SIGINT") << "failed save at close" << int(SIGINT);
        QTest::newRow("no sound output, SIGHUP") << "no sound" << int(SIGHUP);
        QTest::newRow("no sound output, SIGTERM") << "no sound" << int(SIGTERM);
        QTest::newRow("asked for a new game, SIGTERM") << "new game" << int(SIGTERM);
    }
    void signalWhileABoxIsOpen() {
        QFETCH(QString, box);
        QFETCH(int, signal);
        QTemporaryDir folder;
        GameCopy game(folder.path(), display_.name());
        if (box == "no sound") game.SetEnv("SDL_AUDIODRIVER", "nosuchdriver");
        if (box == "failed save at close") QVERIFY(QDir(folder.path()).mkdir("ini.ini"));
        std::optional<FolderLockHolder> lock;
        if (box == "failed save") QVERIFY(lock.emplace(folder.path()).Held());
        QVERIFY(game.Start());

        if (box == "failed save") {
            const QString dialog = game.PlayToTheNameDialog();
            QVERIFY2(!dialog.isEmpty(), "the name dialog never opened");
            QVERIFY(game.EnterName(dialog, "Box"));
        }
        if (box == "failed save at close") game.ClickClose();
        if (box == "new game") game.Keys(game.mainWindow(), {"Return", "ctrl+n"});
        QVERIFY2(!game.WaitForAnotherWindow().isEmpty(), "no box");
        lock.reset();  // the close's save then finds the folder free

        QElapsedTimer ending;
        ending.start();
        QVERIFY(game.Signal(signal));
        QCOMPARE(game.WaitForExit(), 0);
        qInfo("ended %lld ms after the signal", ending.elapsed());
        if (box == "failed save") {
            QCOMPARE(NamesIn(game.iniPath()).count("Box"), 1);
            QVERIFY2(game.standardError().contains(
                         "に書き込めません\nanother program holds the lock on the folder " +
                         folder.path()),
                     qPrintable(game.standardError()));
        }
        if (box == "failed save at close") {
            QVERIFY(QFileInfo(game.iniPath()).isDir());
            QVERIFY2(
                game.standardError().contains("に書き込めません\na folder, not a regular file"),
                qPrintable(game.standardError()));
        }
        if (box == "new game") QCOMPARE(NamesIn(game.iniPath()), DefaultNames);
        if (box == "no sound") {
            QCOMPARE(NamesIn(game.iniPath()), DefaultNames);
            QVERIFY2(game.standardError().contains("nosuchdriver"),
                     qPrintable(game.standardError()));
        }
    }

    // Another program holds the table's folder locked: confirming a name
    // keeps the window answering, says why the save failed, and the close
    // saves the table once the folder is free again.
    void lockHeldWhileANameIsConfirmed() {
        QTemporaryDir folder;
        GameCopy game(folder.path(), display_.name());
        QVERIFY(game.Start());
        FolderLockHolder lock(folder.path());
        QVERIFY(lock.Held());

        for (const char* name : {"One", "Two"}) {
            const QString dialog = game.PlayToTheNameDialog();  // the window answers keys
            QVERIFY2(!dialog.isEmpty(), "the name dialog never opened");
            QElapsedTimer saving;
            saving.start();
            QVERIFY(game.EnterName(dialog, name));
            const QString box = game.WaitForAnotherWindow(10000);  // the lock is held for 600 s
            QVERIFY2(!box.isEmpty(), "no box about the failed save");
            qInfo("the box came %lld ms after the name", saving.elapsed());
            game.Keys(box, {"Return"});
            QTRY_VERIFY(!game.Windows().contains(box));
        }
        QVERIFY(!QFile::exists(game.iniPath()));

        lock.Release();
        game.ClickClose();
        QCOMPARE(game.WaitForExit(), 0);
        const QStringList names = NamesIn(game.iniPath());
        QVERIFY2(names.contains("One") && names.contains("Two"), qPrintable(names.join(' ')));
    }

    // With the lock still held, a signal ends the game at once all the same:
    // the close's save gives up, and says why.
    void signalWhileTheLockIsHeld() {
        QTemporaryDir folder;
        GameCopy game(folder.path(), display_.name());
        QVERIFY(game.Start());
        FolderLockHolder lock(folder.path());
        QVERIFY(lock.Held());
        QVERIFY(game.Signal(SIGTERM));
        QCOMPARE(game.WaitForExit(5000), 0);
        QVERIFY2(game.standardError().contains("another program holds the lock on the folder " +
                                               folder.path()),
                 qPrintable(game.standardError()));
        QVERIFY(!QFile::exists(game.iniPath()));
    }

    // The X server goes away while the dialog asks for a name: the game's
    // score is saved, under the name handed back last (none yet: the empty
    // one), as a signal would have it.
    void xServerGoneWhileTheDialogWaits() {
        PrivateDisplay display;
        QVERIFY(!display.name().isEmpty());
        QTemporaryDir folder;
        GameCopy game(folder.path(), display.name());
        QVERIFY(game.Start());
        QVERIFY2(!game.PlayToTheNameDialog().isEmpty(), "the name dialog never opened");
        display.Kill();
        QCOMPARE(game.WaitForExit(), 1);  // the toolkit's own end when its display is lost
        QCOMPARE(NamesIn(game.iniPath()), (QStringList{"", "Foo", "Foo", "Foo", "Foo", "Foo"}));
    }

    // A player whose copy cannot keep ini.ini beside itself, with a home
    // folder that cannot be written: the box names the step that failed and
    // the system's reason for it.
    void readOnlyHomeNamesTheReason() {
        QTemporaryDir top;
        QVERIFY(QDir(top.path()).mkpath("game") && QDir(top.path()).mkpath("home"));
        const QString home = top.filePath("home");
        GameCopy game(top.filePath("game"), display_.name());
        game.SetEnv("HOME", home);
        game.UnsetEnv("XDG_CONFIG_HOME");
        QVERIFY(QFile::copy(WISPET_EXE, top.filePath("game/wispet")));
        const auto everyone = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        for (const QString& folder : {top.path(), top.filePath("game"), home})
            QVERIFY(QFile::setPermissions(folder, everyone));
        const auto writable = qScopeGuard([&] {
            for (const QString& folder : {top.path(), top.filePath("game"), home})
                QFile::setPermissions(folder, everyone | QFile::WriteOwner);
        });
        if (::geteuid() == 0) {
            // Root writes anywhere: the game runs as a player, in folders root owns.
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody) QSKIP("no unprivileged user \"nobody\" to play as");
            QProcess probe;
            probe.setChildProcessModifier([nobody] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
                    ::setuid(nobody->pw_uid) != 0)
                    ::_exit(126);
            });
            probe.start("true", {});
            probe.waitForFinished();
            if (probe.exitCode() != 0) QSKIP("cannot switch to the user \"nobody\" here");
            game.RunAs(nobody->pw_uid, nobody->pw_gid);
        }
        QVERIFY(game.Start());

        game.ClickClose();
        QVERIFY2(!game.WaitForAnotherWindow().isEmpty(), "no box about the failed save");
        QVERIFY(game.Signal(SIGTERM));  // the box's text then goes to standard error
        QCOMPARE(game.WaitForExit(), 0);
        const QString file = home + "/.config/wispet/ini.ini";
        const QString reason =
            "cannot make the folder " + home + "/.config/wispet: " + std::strerror(EACCES);
        QVERIFY2(game.standardError().contains(file + " に書き込めません\n" + reason),
                 qPrintable(game.standardError()));
    }
};

QTEST_GUILESS_MAIN(TestEnding)
#include "test_ending.moc"
