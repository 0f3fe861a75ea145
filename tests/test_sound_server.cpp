// The real game under a private X server, its sound server hung: it takes
// connections but answers none, from before the game starts to after it
// ends. The game's window answers all the same: a key starts a game, the
// cross closes it at once, and no error box comes. With no sound output at
// all, a box says why and the game ends with status 1.
#include <QTemporaryDir>
#include <QtTest>

#include "game_copy.h"
#include "private_pulse.h"

class TestSoundServer : public QObject {
    Q_OBJECT

    PrivateDisplay display_;

  private slots:
    void initTestCase() {
        if (display_.name().isEmpty()) QFAIL("Xvfb did not start");
    }

    void hungServer() {
        PrivatePulse pulse;
        QVERIFY2(pulse.running(), "the private PulseAudio server did not start");
        pulse.Stop();
        QTemporaryDir folder;
        GameCopy game(folder.path(), display_.name());
        game.SetEnv("SDL_AUDIODRIVER", "");  // the server, as on a desktop
        QVERIFY(game.Start());
        game.Keys(game.mainWindow(), {"Return", "Left", "Left", "Down"});
        QTest::qWait(2000);
        QCOMPARE(game.Windows().size(), 1);  // no box

        QElapsedTimer closing;
        closing.start();
        game.ClickClose();
        QCOMPARE(game.WaitForExit(5000), 0);
        qInfo("closed %lld ms after the click", closing.elapsed());
        QVERIFY2(closing.elapsed() < 3000, "the close waited for the sound server");
        QVERIFY(QFile::exists(game.iniPath()));
    }

    void noOutputAtAll_data() {
        QTest::addColumn<QString>("driver");  // SDL_AUDIODRIVER, empty for none
        QTest::addColumn<QString>("server");  // PULSE_SERVER
        QTest::newRow("an SDL driver that does not exist") << "nosuchdriver"
                                                           << "";
        // SDL then tries every driver it has: it finds none only on a
        // machine without sound, as the test machine is.
        QTest::newRow("no server, and SDL finds no device") << ""
                                                            << "unix:/nonexistent/native";
    }
    void noOutputAtAll() {
        QFETCH(QString, driver);
        QFETCH(QString, server);
        QFile cards("/proc/asound/cards");
        if (driver.isEmpty() && cards.open(QIODevice::ReadOnly) &&
            !cards.readAll().contains("no soundcards"))
            QSKIP("this machine has a sound card");
        QTemporaryDir folder;
        GameCopy game(folder.path(), display_.name());
        game.SetEnv("SDL_AUDIODRIVER", driver);
        game.SetEnv("PULSE_SERVER", server);
        QVERIFY(game.Start());
        const QString box = game.WaitForAnotherWindow(10000);
        QVERIFY2(!box.isEmpty(), "no box came");
        game.Keys(box, {"Return"});
        QCOMPARE(game.WaitForExit(5000), 1);
    }
};

QTEST_MAIN(TestSoundServer)
#include "test_sound_server.moc"
