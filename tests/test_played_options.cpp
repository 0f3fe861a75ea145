// The player's pause, menu and sound switch in real copies of the game under a private X
// server, with openbox and without a window manager: keys and clicks
// through xdotool, what is shown read off screenshots, what is heard off a
// private PulseAudio server's monitor, and what is kept read from the file.
#include <signal.h>

#include <QTemporaryDir>
#include <QtTest>

#include "records/settings/hiscore.h"
#include "support/file_bytes.h"
#include "support/game_copy.h"
#include "support/geometry.h"
#include "support/private_pulse.h"
#include "support/screenshot.h"
#include "view/art.h"

namespace {

// Where the playfield and the cover's two lines of words lie in the window.
const QRect Playfield(12, 37, 96, 208);
const QRect Words[] = {{12, 97, 96, 12}, {12, 115, 96, 12}};

// What a screenshot shows of the cover of a paused game: of the playfield's
// pixels not hidden by another window and not under its words, how many
// were compared and how many are the cover's; of its words' pixels, how many
// could be seen and how many are white.
struct CoverSeen {
    int compared = 0;
    int matching = 0;
    int words = 0;
    int white = 0;

    bool covered() const {
        return compared > 2000 && matching == compared && (words < 500 || white > 40);
    }
    bool uncovered() const { return compared > 2000 && matching < compared / 2; }
};

// `hidden` is what another window hides of the main window, in its
// coordinates; the window is at `scale`, its cover enlarged by whole pixels.
CoverSeen LookForTheCover(const QImage& shot, QRect hidden = {}, int scale = 1) {
    static const QImage stored = LoadArt("pause.xpm");
    const QImage cover = Enlarged(stored, scale);
    const QRect playfield = Enlarged(Playfield, scale);
    const QRect words[] = {Enlarged(Words[0], scale), Enlarged(Words[1], scale)};
    CoverSeen seen;
    if (shot.width() < playfield.right() + 1 || shot.height() < playfield.bottom() + 1) return seen;
    for (int y = 0; y < cover.height(); ++y) {
        for (int x = 0; x < cover.width(); ++x) {
            const QPoint at = playfield.topLeft() + QPoint(x, y);
            if (hidden.contains(at)) continue;
            const QRgb pixel = shot.pixel(at);
            if (words[0].contains(at) || words[1].contains(at)) {
                ++seen.words;
                seen.white += qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
            } else {
                ++seen.compared;
                seen.matching += pixel == cover.pixel(x, y);
            }
        }
    }
    return seen;
}

}  // namespace

class TestPlayedOptions : public QObject {
    Q_OBJECT

    // One X server with openbox and one without, for all the copies.
    PrivateDisplay plain_;
    PrivateDisplay managed_{PrivateDisplay::Options{.windowManager = true}};
    PrivateDisplay& Display(bool openbox) { return openbox ? managed_ : plain_; }

    // Where a window of the game lies on the screen.
    static QRect Geometry(GameCopy& game, const QString& window) {
        QMap<QString, int> values;
        for (const QString& line :
             game.Xdotool({"getwindowgeometry", "--shell", window}).split('\n'))
            values[line.section('=', 0, 0)] = line.section('=', 1).toInt();
        return {values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
    }

    // Waits until the game's window shows the cover (or does not), but for
    // what its other window, the menu, hides of it; false if it did not
    // within the time, or the game died.
    bool WaitForCover(GameCopy& game, bool covered, const QString& display, int scale = 1) {
        const QStringList windows = game.Windows();
        QRect hidden;
        if (windows.size() > 1)
            hidden = Geometry(game, windows.back())
                         .translated(-Geometry(game, game.mainWindow()).topLeft());
        QElapsedTimer waiting;
        waiting.start();
        while (waiting.elapsed() < 10000 && game.running()) {
            const CoverSeen seen =
                LookForTheCover(Screenshot(display, game.mainWindow()), hidden, scale);
            if (covered ? seen.covered() : seen.uncovered()) return true;
            QTest::qWait(50);
        }
        return false;
    }

    // Whether the playfield changes while it is watched: a running game's pair falls.
    bool PlayfieldMoves(GameCopy& game, const QString& display, int ms, int scale = 1) {
        const QRect playfield = Enlarged(Playfield, scale);
        const QImage before = Screenshot(display, game.mainWindow()).copy(playfield);
        QElapsedTimer watching;
        watching.start();
        while (watching.elapsed() < ms && game.running()) {
            QTest::qWait(100);
            if (Screenshot(display, game.mainWindow()).copy(playfield) != before) return true;
        }
        return false;
    }

    // Return starts a game, seen by the well changing: what a test then sees
    // of a game that never started (silence, a still well) would prove nothing.
    bool StartPlaying(GameCopy& game, const QString& display, int scale = 1) {
        game.Keys(game.mainWindow(), {"Return"});
        return PlayfieldMoves(game, display, 3000, scale);
    }

    // The game's windows beside the main one: its menu, or a box.
    bool WaitForWindows(GameCopy& game, int count) {
        QElapsedTimer waiting;
        waiting.start();
        while (waiting.elapsed() < 10000 && game.running()) {
            if (game.Windows().size() == count) return true;
            QTest::qWait(50);
        }
        return false;
    }

  private slots:
    // P covers the well and stops the game; P again uncovers it and the
    // game goes on. The cross closes a paused game and keeps its table.
    void pauseCoversTheWell_data() {
        QTest::addColumn<bool>("openbox");
        QTest::addColumn<QString>("key");
        QTest::newRow("openbox, P") << true << "p";
        QTest::newRow("no window manager, Pause") << false << "Pause";
    }
    void pauseCoversTheWell() {
        QFETCH(bool, openbox);
        QFETCH(QString, key);
        PrivateDisplay& x = Display(openbox);
        QVERIFY2(!x.name().isEmpty(), qPrintable("no Xvfb or openbox: " + x.errors()));
        QTemporaryDir folder;
        GameCopy game(folder.path(), x.name());
        QVERIFY(game.Start());
        QVERIFY2(StartPlaying(game, x.name()), "Return did not start a game");
        game.Keys(game.mainWindow(), {key});
        QVERIFY2(WaitForCover(game, true, x.name()), "the well was never covered");
        QVERIFY(!PlayfieldMoves(game, x.name(), 600));
        game.Keys(game.mainWindow(), {key});
        QVERIFY2(WaitForCover(game, false, x.name()), "the well stayed covered");
        QVERIFY(PlayfieldMoves(game, x.name(), 3000));

        game.Keys(game.mainWindow(), {key});
        QVERIFY(WaitForCover(game, true, x.name()));
        game.ClickClose();
        QCOMPARE(game.WaitForExit(), 0);
        QVERIFY(QFile::exists(game.iniPath()));
    }

    // A right click, the Menu key and Shift+F10 open the menu; the well is
    // covered while it is open; left with Escape, the game goes on. Chosen
    // with the keyboard, its first entry pauses the game.
    void menu_data() {
        QTest::addColumn<bool>("openbox");
        QTest::addColumn<QString>("how");
        QTest::newRow("openbox, right click") << true << "click";
        QTest::newRow("openbox, Menu key") << true << "Menu";
        QTest::newRow("no window manager, Shift+F10") << false << "shift+F10";
        QTest::newRow("no window manager, right click") << false << "click";
    }
    void menu() {
        QFETCH(bool, openbox);
        QFETCH(QString, how);
        PrivateDisplay& x = Display(openbox);
        QVERIFY2(!x.name().isEmpty(), qPrintable("no Xvfb or openbox: " + x.errors()));
        QTemporaryDir folder;
        // A menu opened by a key lies over the well from its top left corner:
        // at 1x it hides nearly all of it, at 2x the well shows below it.
        const int scale = how == "click" ? 1 : 2;
        if (scale == 2) WriteFileBytes(folder.filePath("ini.ini"), "[Options]\nsize=2\n");
        GameCopy game(folder.path(), x.name());
        QVERIFY(game.Start());
        const QString window = game.mainWindow();
        QVERIFY2(StartPlaying(game, x.name(), scale), "Return did not start a game");
        auto open = [&] {
            if (how == "click")
                game.Click(window, 60, 150, 3);
            else
                game.Keys(window, {how});
        };
        open();
        QVERIFY2(WaitForWindows(game, 2), "no menu");
        QVERIFY(WaitForCover(game, true, x.name(), scale));
        QVERIFY(!PlayfieldMoves(game, x.name(), 400, scale));
        game.Xdotool({"key", "Escape"});
        QVERIFY2(WaitForWindows(game, 1), "the menu stayed");
        QVERIFY(WaitForCover(game, false, x.name(), scale));
        QVERIFY(PlayfieldMoves(game, x.name(), 3000, scale));

        open();
        QVERIFY(WaitForWindows(game, 2));
        game.Xdotool({"key", "Return"});
        QVERIFY(WaitForWindows(game, 1));
        QVERIFY(WaitForCover(game, true, x.name(), scale));
        QVERIFY(!PlayfieldMoves(game, x.name(), 400, scale));
        QVERIFY(game.Signal(SIGTERM));
        QCOMPARE(game.WaitForExit(), 0);
    }

    // The keyboard going to another program pauses the game, and so does
    // minimising it; coming back does not resume it.
    void pausesByItself_data() {
        QTest::addColumn<bool>("openbox");
        QTest::addColumn<QString>("how");
        QTest::newRow("openbox, another program") << true << "focus";
        QTest::newRow("openbox, minimised") << true << "minimise";
        QTest::newRow("no window manager, another program") << false << "focus";
    }
    void pausesByItself() {
        QFETCH(bool, openbox);
        QFETCH(QString, how);
        PrivateDisplay& x = Display(openbox);
        QVERIFY2(!x.name().isEmpty(), qPrintable("no Xvfb or openbox: " + x.errors()));
        QTemporaryDir folder;
        GameCopy game(folder.path(), x.name());
        QVERIFY(game.Start());
        const QString window = game.mainWindow();
        QVERIFY2(StartPlaying(game, x.name()), "Return did not start a game");

        QProcess other;
        if (how == "focus") {
            other.setProcessEnvironment(x.env());
            other.start("xmessage", {"-geometry", "+0+0", "another program"});
            QVERIFY(other.waitForStarted());
            QString id;
            QVERIFY(QTest::qWaitFor(
                [&] {
                    id = game.Xdotool({"search", "--onlyvisible", "--class", "Xmessage"}).trimmed();
                    return !id.isEmpty();
                },
                10000));
            game.Xdotool({openbox ? "windowactivate" : "windowfocus", "--sync", id});
        } else {
            game.Xdotool({"windowminimize", "--sync", window});
            // Minimised for a moment, as a player would: a game slowed down
            // (under the thread sanitizer) reads the window's state only
            // once it gets to the event, and back at once it would find it
            // restored.
            QTest::qWait(1000);
            game.Xdotool({"windowactivate", "--sync", window});
        }
        QVERIFY2(WaitForCover(game, true, x.name()), "the game did not pause");
        game.Xdotool({openbox ? "windowactivate" : "windowfocus", "--sync", window});
        QTest::qWait(300);
        QVERIFY(WaitForCover(game, true, x.name()));
        QVERIFY(!PlayfieldMoves(game, x.name(), 400));
        other.kill();
        other.waitForFinished();
        QVERIFY(game.Signal(SIGTERM));
        QCOMPARE(game.WaitForExit(), 0);
    }

    // A size chosen in the menu takes effect at once, the cover of a paused
    // game enlarged with every other picture, and the next run starts at it.
    void sizeFromTheMenuIsKept() {
        PrivateDisplay& x = Display(true);
        QVERIFY2(!x.name().isEmpty(), qPrintable("no Xvfb or openbox: " + x.errors()));
        QTemporaryDir folder;
        {
            GameCopy game(folder.path(), x.name());
            QVERIFY(game.Start());
            game.Keys(game.mainWindow(), {"Menu"});
            QVERIFY2(WaitForWindows(game, 2), "no menu");
            game.Xdotool({"key", "2"});
            QVERIFY(WaitForWindows(game, 1));
            QVERIFY(QTest::qWaitFor(
                [&] { return Geometry(game, game.mainWindow()).size() == QSize(240, 534); },
                10000));
            game.Keys(game.mainWindow(), {"Return", "p"});
            QVERIFY2(WaitForCover(game, true, x.name(), 2), "no cover at 2x");
            QVERIFY(game.Signal(SIGTERM));
            QCOMPARE(game.WaitForExit(), 0);
        }
        QFile file(folder.filePath("ini.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray kept = file.readAll();
        QVERIFY2(kept.startsWith("[Options]\nsize=2\n[HiScore]\nname0=Foo\n"), kept.constData());
        file.close();

        GameCopy again(folder.path(), x.name());
        QVERIFY(again.Start());
        QCOMPARE(Geometry(again, again.mainWindow()).size(), QSize(240, 534));
        QVERIFY(again.Signal(SIGTERM));
        QCOMPARE(again.WaitForExit(), 0);
    }

    // While paused nothing is heard and the sound stream is stopped.
    void silentWhilePaused() {
        PrivatePulse pulse;
        QVERIFY2(pulse.running(), "no private PulseAudio server");
        PrivateDisplay& x = Display(false);
        QVERIFY2(!x.name().isEmpty(), qPrintable("no Xvfb: " + x.errors()));
        QTemporaryDir folder;
        GameCopy game(folder.path(), x.name());
        game.SetEnv("SDL_AUDIODRIVER", "");  // the private server, found by PULSE_SERVER
        QVERIFY(game.Start());
        QVERIFY(QTest::qWaitFor([&] { return pulse.StreamPlaying(); }, 10000));
        const QString window = game.mainWindow();
        game.Keys(window, {"Return", "Down", "Down"});  // pairs land: sounds
        game.Keys(window, {"p"});
        QVERIFY(WaitForCover(game, true, x.name()));
        QVERIFY2(QTest::qWaitFor([&] { return pulse.StreamCorked(); }, 5000),
                 "the sound stream still runs while paused");
        QVERIFY(pulse.Record());
        game.Keys(window, {"Down", "Left", "Return", "Up"});  // none of them does anything
        QTest::qWait(1500);
        const std::vector<int16_t> heard = pulse.Recorded();
        QVERIFY(heard.size() > 22050);
        QVERIFY2(Soundings(heard).empty(), "a sound while paused");
        QVERIFY(pulse.StreamCorked());
        QVERIFY(game.Signal(SIGTERM));
        QCOMPARE(game.WaitForExit(), 0);
    }

    // The sound switched off in the menu: nothing is heard and the stream
    // stops, and the next run starts without sound, its start cue and its
    // landings silent, until M brings the next cue back. The file keeps the
    // switch beside the table.
    void soundFromTheMenuIsKept() {
        PrivatePulse pulse;
        QVERIFY2(pulse.running(), "no private PulseAudio server");
        PrivateDisplay& x = Display(true);
        QVERIFY2(!x.name().isEmpty(), qPrintable("no Xvfb or openbox: " + x.errors()));
        QTemporaryDir folder;
        const auto kept = [&] {
            QFile file(folder.filePath("ini.ini"));
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        };
        {
            GameCopy game(folder.path(), x.name());
            game.SetEnv("SDL_AUDIODRIVER", "");  // the private server, found by PULSE_SERVER
            QVERIFY(game.Start());
            QVERIFY2(QTest::qWaitFor([&] { return pulse.StreamPlaying(); }, 10000), "no start cue");
            game.Keys(game.mainWindow(), {"Menu"});
            QVERIFY2(WaitForWindows(game, 2), "no menu");
            game.Xdotool({"key", "m"});
            QVERIFY(WaitForWindows(game, 1));
            QVERIFY(QTest::qWaitFor([&] { return kept() == "[Options]\nsound=off\n"; }, 10000));
            QVERIFY2(QTest::qWaitFor([&] { return !pulse.StreamPlaying(); }, 5000),
                     "the sound stream still runs with the sound off");
            QVERIFY(pulse.Record());
            QVERIFY2(StartPlaying(game, x.name()), "Return did not start a game");
            game.Keys(game.mainWindow(), {"Down", "Down"});  // pairs land
            QTest::qWait(1500);
            QVERIFY2(Soundings(pulse.Recorded()).empty(), "a sound with the sound off");
            QVERIFY(game.Signal(SIGTERM));
            QCOMPARE(game.WaitForExit(), 0);
        }
        QVERIFY2(kept().startsWith("[Options]\nsound=off\n[HiScore]\nname0=Foo\n"),
                 kept().constData());

        GameCopy again(folder.path(), x.name());
        again.SetEnv("SDL_AUDIODRIVER", "");
        QVERIFY(pulse.Record());
        QVERIFY(again.Start());
        const QString window = again.mainWindow();
        QVERIFY2(StartPlaying(again, x.name()), "Return did not start a game");
        again.Keys(window, {"Down", "Down"});
        QTest::qWait(1500);
        QVERIFY2(Soundings(pulse.Recorded()).empty(), "a sound in a run that starts without");
        QVERIFY(pulse.Record());
        again.Keys(window, {"m"});
        QVERIFY(QTest::qWaitFor([&] { return kept().startsWith("[Options]\nsound=on\n"); }, 10000));
        again.Keys(window, {"Down"});  // the next pair lands, and is heard
        QVERIFY2(QTest::qWaitFor([&] { return pulse.StreamPlaying(); }, 10000),
                 "the sound stream stayed stopped once M turned it on");
        QTest::qWait(1500);
        QVERIFY2(!Soundings(pulse.Recorded()).empty(), "no sound once M turned it on");
        QVERIFY(again.Signal(SIGTERM));
        QCOMPARE(again.WaitForExit(), 0);
    }
};

QTEST_MAIN(TestPlayedOptions)
#include "test_played_options.moc"
