// Where the game keeps ini.ini: beside a copy played from the folder it was
// built or unpacked in, and in the user's configuration folder for a copy
// installed under any prefix.
#include <signal.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "records/settings/settings_place.h"
#include "support/game_copy.h"

class TestSettingsPlace : public QObject {
    Q_OBJECT

  private slots:
    void choose_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("expected");
        const QByteArray missing;
        const QByteArray cfg("/cfg"), home("/home/u");
        QTest::newRow("beside a copy of its own")
            << "/opt/wispet" << true << false << cfg << home << "/opt/wispet/ini.ini";
        QTest::newRow("installed under ~/.local")
            << "/home/u/.local/bin" << true << true << cfg << home << "/cfg/wispet/ini.ini";
        QTest::newRow("installed, no XDG_CONFIG_HOME")
            << "/home/u/.local/bin" << true << true << missing << home
            << "/home/u/.config/wispet/ini.ini";
        QTest::newRow("a folder that cannot be written")
            << "/opt/wispet" << false << false << cfg << home << "/cfg/wispet/ini.ini";
        QTest::newRow("no XDG_CONFIG_HOME") << "/opt/wispet" << false << false << missing << home
                                            << "/home/u/.config/wispet/ini.ini";
        QTest::newRow("empty XDG_CONFIG_HOME") << "/opt/wispet" << false << false << QByteArray("")
                                               << home << "/home/u/.config/wispet/ini.ini";
        QTest::newRow("relative XDG_CONFIG_HOME")
            << "/opt/wispet" << false << false << QByteArray("../cfg") << home
            << "/home/u/.config/wispet/ini.ini";
        // Nothing is written under /usr, even where it could be (as root).
        QTest::newRow("/usr/games")
            << "/usr/games" << true << false << cfg << home << "/cfg/wispet/ini.ini";
        QTest::newRow("/usr/local/games")
            << "/usr/local/games" << true << false << cfg << home << "/cfg/wispet/ini.ini";
        QTest::newRow("/usr") << "/usr" << true << false << cfg << home << "/cfg/wispet/ini.ini";
        QTest::newRow("/usrx, not under /usr")
            << "/usrx" << true << false << cfg << home << "/usrx/ini.ini";
    }
    void choose() {
        QFETCH(QString, folder);
        QFETCH(bool, writable);
        QFETCH(bool, installed);
        QFETCH(QByteArray, xdg);
        QFETCH(QByteArray, home);
        QFETCH(QString, expected);
        const ProgramFolder program{folder.toStdString(), writable, installed};
        const std::string chosen =
            ChooseSettingsFile(program, xdg.isNull() ? nullptr : xdg.constData(),
                               home.isNull() ? nullptr : home.constData());
        QCOMPARE(QString::fromStdString(chosen), expected);
    }

    // The real game, installed with `cmake --install` under a prefix of the
    // user's, or copied into a folder of its own, keeps its table where the
    // rules above say once it closes.
    void realCopies_data() {
        QTest::addColumn<bool>("install");
        QTest::addColumn<QString>("xdg");
        QTest::addColumn<QString>("expected");  // relative to the scratch folder
        QTest::newRow("installed under a prefix") << true << "cfg"
                                                  << "cfg/wispet/ini.ini";
        QTest::newRow("installed, no XDG_CONFIG_HOME")
            << true << QString() << "home/.config/wispet/ini.ini";
        QTest::newRow("unpacked into a folder") << false << "cfg"
                                                << "copy/ini.ini";
    }
    void realCopies() {
        QFETCH(bool, install);
        QFETCH(QString, xdg);
        QFETCH(QString, expected);
        PrivateDisplay x;
        QVERIFY2(!x.name().isEmpty(), qPrintable("no Xvfb: " + x.errors()));
        QTemporaryDir scratch;
        QVERIFY(QDir(scratch.path()).mkpath("home"));
        QString folder = scratch.filePath("copy");
        if (install) {
            QProcess cmake;
            cmake.start(CMAKE_COMMAND,
                        {"--install", WISPET_BUILD_DIR, "--prefix", scratch.filePath("prefix")});
            QVERIFY(cmake.waitForFinished(60000));
            QVERIFY2(cmake.exitCode() == 0, cmake.readAllStandardError().constData());
            folder = scratch.filePath("prefix/bin");
            QVERIFY(QFile::exists(folder + "/wispet"));
        } else {
            QVERIFY(QDir(scratch.path()).mkpath("copy"));
        }
        GameCopy game(folder, x.name());
        game.SetEnv("HOME", scratch.filePath("home"));
        game.SetEnv("XDG_CONFIG_HOME", xdg.isEmpty() ? QString() : scratch.filePath(xdg));
        QVERIFY(game.Start());
        QVERIFY(game.Signal(SIGTERM));
        QCOMPARE(game.WaitForExit(), 0);

        QVERIFY2(QFile::exists(scratch.filePath(expected)), qPrintable(expected));
        QStringList everyIni;
        QDirIterator all(scratch.path(), {"ini.ini"}, QDir::Files | QDir::Hidden,
                         QDirIterator::Subdirectories);
        while (all.hasNext()) everyIni << QDir(scratch.path()).relativeFilePath(all.next());
        QCOMPARE(everyIni, QStringList{expected});
    }
};

QTEST_GUILESS_MAIN(TestSettingsPlace)
#include "test_settings_place.moc"
