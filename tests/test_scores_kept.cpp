// Scores are never lost, however the real program ends: copies of the game
// under a private X server, ended by signals and by their close button, two
// at once on one file, and whatever stands where ini.ini should be.
#include <sys/stat.h>
#include <unistd.h>

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "support/game_copy.h"
#include "support/played_recording.h"

namespace {

const QStringList Defaults{"Foo:0", "Foo:0", "Foo:0", "Foo:0", "Foo:0", "Foo:0"};

// The names of the recordings in a folder, sorted; one that does not check
// out is named by why not.
QStringList CheckedNames(const QString& folder) {
    QStringList names;
    for (const QString& file : QDir(folder).entryList({"*.replay"}, QDir::Files)) {
        const PlayedRecording played = PlayRecordingFile(folder + "/" + file);
        names << QString::fromStdString(played.why.empty() ? played.header.name : played.why);
    }
    names.sort();
    return names;
}

}  // namespace

class TestScoresKept : public QObject {
    Q_OBJECT

    PrivateDisplay display_;

  private slots:
    void initTestCase() {
        if (display_.name().isEmpty()) QFAIL("Xvfb did not start");
    }

    // Each signal ends the game as its close button does: the close handler
    // saves the table (in the ready state, the default table) and the exit
    // status is 0.
    void signalsEndTheGameAsTheCrossDoes_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("name");  // empty: no game played
        QTest::newRow("SIGTERM in the ready state") << int(SIGTERM) << QString();
        QTest::newRow("SIGTERM after a name") << int(SIGTERM) << QString("ABC");
        QTest::newRow("SIGINT after a name") << int(SIGINT) << QString("Kim");
        QTest::newRow("SIGHUP after a name, an emoji in it") << int(SIGHUP) << QString("AB😀");
    }
    void signalsEndTheGameAsTheCrossDoes() {
        QFETCH(int, signal);
        QFETCH(QString, name);
        QTemporaryDir folder;
        GameCopy game(folder.path(), display_.name());
        QVERIFY(game.Start());
        if (!name.isEmpty()) {
            const QString dialog = game.PlayToTheNameDialog();
            QVERIFY2(!dialog.isEmpty(), "the name dialog never opened");
            QVERIFY(game.EnterName(dialog, name));
        }
        QVERIFY(game.Signal(signal));
        QCOMPARE(game.WaitForExit(), 0);
        QVERIFY(QFile::exists(game.iniPath()));
        if (name.isEmpty())
            QCOMPARE(TableIn(game.iniPath()), Defaults);
        else
            QCOMPARE(NamesIn(game.iniPath()),
                     (QStringList{name, "Foo", "Foo", "Foo", "Foo", "Foo"}));
    }

    // A signal that comes while the cross is closing the game does not cut
    // its save short. A second one ends the game at once, by that signal, as
    // if the game had never caught it; the file is whole either way.
    void signalsWhileClosing_data() {
        QTest::addColumn<QList<int>>("sent");
        QTest::newRow("one") << QList<int>{SIGTERM};
        QTest::newRow("a second one") << QList<int>{SIGTERM, SIGINT};
    }
    void signalsWhileClosing() {
        QFETCH(QList<int>, sent);
        QTemporaryDir folder;
        GameCopy game(folder.path(), display_.name());
        QVERIFY(game.Start());
        game.ClickClose();
        for (int signal : sent) {
            QTest::qWait(20);  // the close pauses 120 ms before it saves
            QVERIFY2(game.Signal(signal), "the game had ended before the signal");
        }
        if (sent.size() == 1) {
            QCOMPARE(game.WaitForExit(), 0);
            QCOMPARE(TableIn(game.iniPath()), Defaults);
            return;
        }
        // Two signals the game has not yet taken are delivered lowest number
        // first, so either may come second (and one signal sent twice is one).
        QCOMPARE(game.WaitForExit(), -2);
        QVERIFY2(sent.contains(game.KilledBy()), qPrintable(QString::number(game.KilledBy())));
        if (QFile::exists(game.iniPath())) QCOMPARE(TableIn(game.iniPath()), Defaults);
    }

    // Closed while the dialog asks for a name, the game's score still goes in,
    // under the name handed back last in this run: none yet, so the empty one.
    void signalWhileTheDialogIsOpen() {
        QTemporaryDir folder;
        GameCopy game(folder.path(), display_.name());
        QVERIFY(game.Start());
        QVERIFY(!game.PlayToTheNameDialog().isEmpty());
        QVERIFY(game.Signal(SIGTERM));
        QCOMPARE(game.WaitForExit(), 0);
        QCOMPARE(NamesIn(game.iniPath()), (QStringList{"", "Foo", "Foo", "Foo", "Foo", "Foo"}));
    }

    // A name pasted with a line break in it is kept on one line, in the table
    // as in the file, so the saves of the games after it keep it once.
    void pastedNameKeptOnce() {
        QProcess clipboard;  // owns the display's clipboard until it is killed
        QProcessEnvironment env = display_.env();
        clipboard.setProcessEnvironment(env);
        clipboard.start("xclip", {"-selection", "clipboard", "-quiet"});
        QVERIFY2(clipboard.waitForStarted(), "no xclip (./build.sh test installs it)");
        clipboard.write("a\nb");
        clipboard.closeWriteChannel();
        const auto stopClipboard = qScopeGuard([&] {
            clipboard.kill();
            clipboard.waitForFinished();
        });
        QTRY_COMPARE(
            ToolOutput("xclip", {"-o", "-selection", "clipboard"}, "DISPLAY", display_.name()),
            QString("a\nb"));

        QTemporaryDir folder;
        GameCopy game(folder.path(), display_.name());
        QVERIFY(game.Start());
        QString dialog = game.PlayToTheNameDialog();
        QVERIFY2(!dialog.isEmpty(), "the name dialog never opened");
        game.Keys(dialog, {"ctrl+a", "ctrl+v", "Return"});
        QTRY_VERIFY(!game.Windows().contains(dialog));
        dialog = game.PlayToTheNameDialog();  // a second game, saved at its name and at the close
        QVERIFY2(!dialog.isEmpty(), "the name dialog never opened");
        QVERIFY(game.EnterName(dialog, "Two"));
        game.ClickClose();
        QCOMPARE(game.WaitForExit(), 0);

        const QStringList names = NamesIn(game.iniPath());
        QCOMPARE(names.count("a b"), 1);
        QCOMPARE(names.count("Two"), 1);
        QCOMPARE(names.count("Foo"), 4);
    }

    // Two copies started on one file before either scores keep both entries
    // and both their recordings, whichever closes first, and both games in
    // the history.
    void twoCopiesShareTheFile_data() {
        QTest::addColumn<bool>("firstClosesFirst");
        QTest::newRow("the first to score closes first") << true;
        QTest::newRow("the second to score closes first") << false;
    }
    void twoCopiesShareTheFile() {
        QFETCH(bool, firstClosesFirst);
        QTemporaryDir folder;
        GameCopy first(folder.path(), display_.name());
        GameCopy second(folder.path(), display_.name());
        QVERIFY(first.Start());
        QVERIFY(second.Start());
        for (auto [game, name] : {std::pair{&first, "AAA"}, std::pair{&second, "BBB"}}) {
            const QString dialog = game->PlayToTheNameDialog();
            QVERIFY2(!dialog.isEmpty(), "the name dialog never opened");
            QVERIFY(game->EnterName(dialog, name));
        }
        GameCopy* order[] = {&first, &second};
        if (!firstClosesFirst) std::swap(order[0], order[1]);
        for (GameCopy* game : order) {
            game->ClickClose();
            QCOMPARE(game->WaitForExit(), 0);
        }
        const QStringList names = NamesIn(first.iniPath());
        QVERIFY2(names.contains("AAA") && names.contains("BBB"), qPrintable(names.join(' ')));
        QCOMPARE(names.count("Foo"), 4);
        // Each entry keeps its own game's recording, and the history both
        // games; each checks out.
        QCOMPARE(CheckedNames(folder.filePath("recordings")), QStringList({"AAA", "BBB"}));
        QCOMPARE(CheckedNames(folder.filePath("history")), QStringList({"AAA", "BBB"}));
    }

    // A link to a file kept elsewhere stays a link, and that file gets the table.
    void linkedFileStaysALink() {
        QTemporaryDir top;
        QVERIFY(QDir(top.path()).mkpath("game") && QDir(top.path()).mkpath("dotfiles"));
        const QString real = top.filePath("dotfiles/ini.ini");
        QFile seed(real);
        QVERIFY(seed.open(QIODevice::WriteOnly));
        seed.write("[HiScore]\nname0=Me\nscore0=640\n");
        seed.close();
        QVERIFY(QFile::link("../dotfiles/ini.ini", top.filePath("game/ini.ini")));

        GameCopy game(top.filePath("game"), display_.name());
        QVERIFY(game.Start());
        game.ClickClose();
        QCOMPARE(game.WaitForExit(), 0);
        QVERIFY(QFileInfo(game.iniPath()).isSymLink());
        QCOMPARE(TableIn(real),
                 (QStringList{"Me:640", "Foo:0", "Foo:0", "Foo:0", "Foo:0", "Foo:0"}));
        QVERIFY(QFile(real).size() > QByteArray("[HiScore]\nname0=Me\nscore0=640\n").size());
    }

    // What a save killed half-way left beside the file goes at the next save;
    // a file of the player's own with a name like it stays.
    void killedSaveLeavesNoTemporary() {
        QTemporaryDir folder;
        for (const char* name : {"ini.ini.saving-Xy12Zq", "ini.ini.backup"}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[HiScore]\nname0=Hal");
        }
        GameCopy game(folder.path(), display_.name());
        QVERIFY(game.Start());
        QVERIFY(game.Signal(SIGTERM));
        QCOMPARE(game.WaitForExit(), 0);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{"ini.ini", "ini.ini.backup", "wispet"}));
    }

    // Whatever ini.ini is, the game starts at once with the default table and
    // says why; at the close it says it cannot write there, with the reason,
    // and leaves the thing as it was.
    void notARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("named pipe") << "fifo"
                                    << "not a regular file";
        QTest::newRow("link to /dev/zero") << "device"
                                           << "not a regular file";
        QTest::newRow("folder") << "folder"
                                << "a folder, not a regular file";
        QTest::newRow("over 16 MiB") << "large"
                                     << "larger than 16 MiB";
    }
    void notARegularFile() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        GameCopy game(folder.path(), display_.name());
        const QByteArray path = QFile::encodeName(game.iniPath());
        if (kind == "fifo") QVERIFY(mkfifo(path.constData(), 0600) == 0);
        if (kind == "device") QVERIFY(symlink("/dev/zero", path.constData()) == 0);
        if (kind == "folder") QVERIFY(QDir(folder.path()).mkdir("ini.ini"));
        if (kind == "large") {
            QFile big(game.iniPath());
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(qint64(MaxSettingsFileBytes) * 2));
        }
        struct stat before {};
        QVERIFY(lstat(path.constData(), &before) == 0);

        QVERIFY(game.Start());
        QVERIFY2(game.msSinceStart() < 1000, qPrintable(QString::number(game.msSinceStart())));
        QTRY_VERIFY(game.standardError().contains(game.iniPath() + ": " + reason +
                                                  "; starting with the default high-score table"));

        game.ClickClose();
        const QString box = game.WaitForAnotherWindow();
        QVERIFY2(!box.isEmpty(), "no message box");
        game.Keys(box, {"Return"});
        QCOMPARE(game.WaitForExit(), 0);

        struct stat after {};
        QVERIFY(lstat(path.constData(), &after) == 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            (QStringList{"ini.ini", "wispet"}));
    }
};

QTEST_GUILESS_MAIN(TestScoresKept)
#include "test_scores_kept.moc"
