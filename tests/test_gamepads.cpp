// Playing with game controllers: SDL's virtual joysticks, attached in this
// process, steer the real main window under an X server of the test's own
// with a window manager, through the game's own controller code.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "app/u1.h"
#include "records/name.h"
#include "view/error_box.h"

#include "support/game_copy.h"
#include "support/kept_games.h"
#include "support/private_display.h"
#include "support/private_pulse.h"
#include "support/scratch_mainform.h"
#include "support/virtual_pad.h"

Q_DECLARE_METATYPE(QList<QPoint>)

namespace {

// A joystick SDL does not know as a controller, mapped by the environment alone.
constexpr char PlainStickMapping[] =
    "ff000000341200009999000000007600,Plain stick,start:b0,dpleft:b1,a:b2,platform:Linux,";

// Steam Input's virtual controller, as it shows beside the real one it reads.
SDL_VirtualJoystickDesc SteamCopy() {
    SDL_VirtualJoystickDesc desc = VirtualPad::StandardLayout("Steam Virtual Gamepad");
    desc.vendor_id = 0x28de;
    desc.product_id = 0x11ff;
    return desc;
}

SDL_VirtualJoystickDesc PlainStick() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = 2;
    desc.nbuttons = 3;
    desc.vendor_id = 0x1234;
    desc.product_id = 0x9999;
    desc.name = "Plain stick";
    return desc;
}

// Runs `seen` at the first exposure of a window.
class FirstExpose : public QObject {
  public:
    explicit FirstExpose(std::function<void()> seen) : seen_(std::move(seen)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && seen_) {
            std::exchange(seen_, nullptr)();
            watched->removeEventFilter(this);
        }
        return false;
    }

  private:
    std::function<void()> seen_;
};

// The main window in front, its controller support started as the game starts it.
struct Window {
    ScratchMainform w;
    Game& game = w.game;

    // Shown and in front, its controllers started as the game starts them:
    // not yet when its first frame shows.
    bool Up() {
        bool startedAtFirstFrame = true;
        FirstExpose firstFrame([&] { startedAtFirstFrame = w.gamepads.started(); });
        w.winId();
        w.windowHandle()->installEventFilter(&firstFrame);
        if (!w.InFront(20000)) return false;
        if (startedAtFirstFrame) qWarning("the controllers started before the first frame");
        return !startedAtFirstFrame && QTest::qWaitFor([&] { return w.gamepads.started(); }, 10000);
    }
    bool Connected(int pads) {
        return QTest::qWaitFor([&] { return w.gamepads.connected() == pads; }, 10000);
    }
    // A fresh pair at the top, turned as it comes in; nothing else falls.
    void FreshPair(int column = 3) {
        game.PieceA = {16 * column, -16, 0, true};
        game.PieceB = {16 * column - 16, -16, 1, true};
    }
    bool Playing() {
        return QTest::qWaitFor([&] { return !game.Idle; }, 10000);
    }
    // The name dialog, if still open by then, is closed: a test whose
    // controller cannot reach it fails instead of waiting in it for ever.
    void GiveUpOnTheDialogAfter(int ms) {
        QTimer::singleShot(ms, &w, [this] {
            if (w.Nameform().isVisible()) w.Nameform().done(QDialog::Rejected);
        });
    }
};

// In a list of presses: the controller pulled out.
constexpr int Unplugged = -2;

}  // namespace

class TestGamepads : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // From the ready state to a name confirmed, by one controller alone: Start
    // starts, up turns, down drops until the stack tops out; the name is
    // entered the arcade way and confirmed with A; Start shows a fresh board
    // and starts the next game.
    void wholeGame() {
        Window window;
        QVERIFY(window.Up());
        VirtualPad pad;
        QVERIFY(pad.attached());
        QVERIFY(window.Connected(1));
        Game& game = window.game;

        // "Foo" less its three letters; down from the free place gives the
        // last characters, up the first; the cursor moves to the next place.
        const QList<int> name = {SDL_CONTROLLER_BUTTON_B,         SDL_CONTROLLER_BUTTON_B,
                                 SDL_CONTROLLER_BUTTON_B,         SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                 SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                                 SDL_CONTROLLER_BUTTON_DPAD_UP,   SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                                 SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                 SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                 SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                 SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                 SDL_CONTROLLER_BUTTON_DPAD_UP,   SDL_CONTROLLER_BUTTON_A};
        int typed = 0;
        bool turned = false;
        enum { Ready, Played, Over, Fresh, Again } stage = Ready;
        QString shownBeforeConfirming;
        Thumb thumb(pad, [&]() -> int {
            TNameform& dialog = window.w.Nameform();
            if (dialog.isVisible()) {
                if (typed == name.size() - 1) shownBeforeConfirming = dialog.Edit1->text();
                return typed < name.size() ? name[typed++] : -1;
            }
            switch (stage) {
                case Ready:
                    if (!game.Idle) stage = Played;
                    return game.Idle ? SDL_CONTROLLER_BUTTON_START : -1;
                case Played:
                    if (game.labels.table) stage = Over;
                    if (game.Idle || !game.PieceA.Falling || !game.PieceB.Falling) return -1;
                    turned = !turned;  // upright pairs top out sooner
                    return turned ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN;
                case Over:
                    if (game.labels.prompt) stage = Fresh;
                    return game.labels.table ? SDL_CONTROLLER_BUTTON_START : -1;
                case Fresh:
                    if (!game.Idle) stage = Again;
                    return game.Idle ? SDL_CONTROLLER_BUTTON_START : -1;
                case Again:
                    return -1;
            }
            return -1;
        });
        window.GiveUpOnTheDialogAfter(110000);
        QTRY_VERIFY_WITH_TIMEOUT(stage == Again, 120000);
        QCOMPARE(typed, name.size());
        QCOMPARE(shownBeforeConfirming, QString("?B9"));
        QCOMPARE(game.HiNames[0], std::string("?B9"));
        QVERIFY(!game.labels.table && !game.labels.prompt);
    }

    // A drop that clears the whole well: a tick inside its chain ends the
    // game and stops the game's timer while the name dialog is open, inside
    // the very reading that took the press. The controller still enters the name.
    void nameWhenTheWellIsCleared() {
        Window window;
        QVERIFY(window.Up());
        VirtualPad pad;
        QVERIFY(window.Connected(1));
        QVERIFY(pad.Tap(SDL_CONTROLLER_BUTTON_START));
        QVERIFY(window.Playing());
        Game& game = window.game;
        ClearWell(game);
        game.board.set(3, 12, 1);
        game.PieceA = {48, -16, 1, true};  // upright over it: three of colour 1
        game.PieceB = {48, -32, 1, true};

        const QList<int> presses = {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_B,
                                    SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_A};
        int pressed = 0;
        Thumb thumb(pad, [&]() -> int {
            if (pressed == 0) return presses[pressed++];
            if (!window.w.Nameform().isVisible() || pressed == presses.size()) return -1;
            return presses[pressed++];
        });
        window.GiveUpOnTheDialogAfter(15000);
        QTRY_VERIFY_WITH_TIMEOUT(game.labels.table, 20000);
        QCOMPARE(pressed, presses.size());
        QCOMPARE(game.HiNames[0], std::string("o"));
        QCOMPARE(game.CountBlocks(), 0);
    }

    // Controllers connected before the controller support starts, and plugged
    // in and out after: each steers the one game while it is there, one
    // pulled out pauses it, and one plugged in while it is paused resumes it;
    // one mapped by SDL_GAMECONTROLLERCONFIG alone works as well.
    void hotPlug() {
        VirtualPad before("Connected before the start");
        QVERIFY(before.attached());
        Window window;
        QVERIFY(window.Up());
        QVERIFY(window.Connected(1));
        QVERIFY(before.Tap(SDL_CONTROLLER_BUTTON_START));
        QVERIFY(window.Playing());

        const auto moved = [&](VirtualPad& pad, int button) {
            window.FreshPair();
            const int x = window.game.PieceA.X;
            return pad.Tap(button) ? (window.game.PieceA.X - x) / 16 : -99;
        };
        {
            VirtualPad later("Plugged in later");
            QVERIFY(window.Connected(2));
            QCOMPARE(moved(later, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), 1);
            QCOMPARE(moved(before, SDL_CONTROLLER_BUTTON_DPAD_LEFT), -1);
            before.Unplug();
            QVERIFY(window.Connected(1));
            QVERIFY(window.w.Paused());  // the one left resumes it
            QVERIFY(later.Tap(SDL_CONTROLLER_BUTTON_START));
            QVERIFY(!window.w.Paused());
            QCOMPARE(moved(later, SDL_CONTROLLER_BUTTON_DPAD_LEFT), -1);
        }
        QVERIFY(window.Connected(0));
        QVERIFY(window.w.Paused());  // no tick runs, and one plugged in now is seen all the same
        VirtualPad again("Plugged in again");
        QVERIFY(window.Connected(1));
        QVERIFY(again.Tap(SDL_CONTROLLER_BUTTON_START));
        QVERIFY(!window.w.Paused());
        QCOMPARE(moved(again, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), 1);

        VirtualPad plain(PlainStick());
        QVERIFY(plain.attached());
        QVERIFY(window.Connected(2));
        QCOMPARE(moved(plain, 1), -1);  // its D-pad left, as the mapping has it
    }

    // In a game Start pauses and resumes it; Back opens the menu, which the
    // controller works as the keyboard does (the D-pad goes through it, A
    // chooses, B or Back leaves it), and so the box it opens; a controller
    // pulled out pauses the game.
    void pauseAndMenu_data() {
        QTest::addColumn<QList<int>>("presses");  // Unplugged: the controller pulled out
        QTest::addColumn<bool>("menuSeen");
        QTest::addColumn<bool>("boxSeen");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("scale");
        constexpr int Start = SDL_CONTROLLER_BUTTON_START, Back = SDL_CONTROLLER_BUTTON_BACK,
                      A = SDL_CONTROLLER_BUTTON_A, B = SDL_CONTROLLER_BUTTON_B,
                      Down = SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        QTest::newRow("Start pauses") << QList<int>{Start} << false << false << true << 1;
        QTest::newRow("Start again goes on")
            << QList<int>{Start, Start} << false << false << false << 1;
        QTest::newRow("Back opens the menu, B leaves it")
            << QList<int>{Back, B} << true << false << false << 1;
        QTest::newRow("Back again leaves it")
            << QList<int>{Back, Back} << true << false << false << 1;
        QTest::newRow("A chooses the pause") << QList<int>{Back, A} << true << false << true << 1;
        QTest::newRow("paused, A in the menu goes on")
            << QList<int>{Start, Back, A} << true << false << false << 1;
        QTest::newRow("down to the second size")
            << QList<int>{Back, Down, Down, A} << true << false << false << 2;
        QTest::newRow("the list of controls, closed by A")
            << QList<int>{Back, Down, Down, Down, Down, Down, Down, Down, Down, A, A} << true
            << true << true << 1;
        QTest::newRow("pulled out") << QList<int>{Unplugged} << false << false << true << 1;
        QTest::newRow("pulled out while paused")
            << QList<int>{Start, Unplugged} << false << false << true << 1;
    }
    void pauseAndMenu() {
        QFETCH(QList<int>, presses);
        QFETCH(bool, menuSeen);
        QFETCH(bool, boxSeen);
        QFETCH(bool, paused);
        QFETCH(int, scale);
        Window window;
        QVERIFY(window.Up());
        QCOMPARE(window.w.LargestWindowScale(), 2);  // the menu's entries as the rows have them
        VirtualPad pad;
        QVERIFY(window.Connected(1));
        QVERIFY(pad.Tap(SDL_CONTROLLER_BUTTON_START));
        QVERIFY(window.Playing());
        Game& game = window.game;
        game.Tag = 0;  // a pair that hangs at the top for as long as the rows take
        game.FallSpeed = 0;
        window.FreshPair();

        bool menu = false, box = false;
        QTimer watch;
        watch.callOnTimeout([&] {
            if (QWidget* popup = QApplication::activePopupWidget())
                menu = menu || popup->objectName() == "gameMenu";
            if (QWidget* modal = QApplication::activeModalWidget())
                box = box || modal->objectName() == "controlsBox";
        });
        watch.start(5);
        int pressed = 0;
        Thumb thumb(pad, [&]() -> int {
            if (pressed == presses.size()) return -1;
            if (presses[pressed] != Unplugged) return presses[pressed++];
            ++pressed;
            pad.Unplug();
            return -1;
        });
        QTRY_VERIFY_WITH_TIMEOUT(pressed == presses.size() && thumb.idle() &&
                                     !QApplication::activePopupWidget() &&
                                     !QApplication::activeModalWidget(),
                                 20000);
        if (presses.contains(Unplugged)) QVERIFY(window.Connected(0));
        QCOMPARE(menu, menuSeen);
        QCOMPARE(box, boxSeen);
        QCOMPARE(window.w.Paused(), paused);
        QCOMPARE(window.w.WindowScale(), scale);
        QVERIFY(!game.Idle);
    }

    // While a recording is watched the controller studies it: Start holds
    // it, the right and left shoulders go to just before the next chain and the last, the
    // D-pad's down and up a step on and back, X hides the keys pressed, and
    // A plays on from the moment held as practice.
    void studyByPad() {
        Window window;
        QVERIFY(window.Up());
        VirtualPad pad;
        QVERIFY(window.Connected(1));
        const std::string recording = RecordingText(PlayedByTheBot(7), "1.0");
        Replay replay;
        std::string why;
        QVERIFY2(replay.Load(recording, why), why.c_str());
        const std::vector<Replay::Chain> chains = replay.Chains();
        QVERIFY(chains.size() >= 2);
        QVERIFY2(window.w.watch.Start(recording, why), why.c_str());
        const auto at = [&] { return window.w.watch.Watched()->Position(); };
        const auto* mark = window.w.findChild<QLabel*>("watchMark");
        QVERIFY(pad.Tap(SDL_CONTROLLER_BUTTON_START));
        QTRY_VERIFY(mark->text().startsWith(QString::fromUtf8("❚❚")));
        QVERIFY(pad.Tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
        QVERIFY(pad.Tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
        QTRY_COMPARE(at(), chains[1].moment - 1);
        QVERIFY(pad.Tap(SDL_CONTROLLER_BUTTON_LEFTSHOULDER));
        QTRY_COMPARE(at(), chains[0].moment - 1);
        QVERIFY(pad.Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
        QTRY_COMPARE(at(), chains[0].moment);
        QVERIFY(pad.Tap(SDL_CONTROLLER_BUTTON_DPAD_UP));
        QTRY_COMPARE(at(), chains[0].moment - 1);
        const auto* keys = window.w.findChild<QWidget*>("keyStrip");
        QVERIFY(keys->isVisible());
        QVERIFY(pad.Tap(SDL_CONTROLLER_BUTTON_X));
        QTRY_VERIFY(!keys->isVisible());
        QVERIFY(pad.Tap(SDL_CONTROLLER_BUTTON_A));
        QTRY_VERIFY(!window.w.watch.Watching());
        QVERIFY(window.game.Practice);
        // Recorded from that moment.
        RecordingRefusal refusal;
        QVERIFY(replay.Seek(chains[0].moment - 1, refusal));
        Replay practice;
        QVERIFY2(practice.Load(RecordingText(window.game.recorder.Current(), "1.0"), why),
                 why.c_str());
        QCOMPARE(CheckValue(practice.game()), CheckValue(replay.game()));
    }

    // While another program's window is active, a controller moves nothing;
    // while a box of the game's is, the press works the box and not the game.
    // Back in front, the next press counts.
    void ignoredInTheBackground_data() {
        QTest::addColumn<bool>("otherProgram");
        QTest::newRow("another program's window") << true;
        QTest::newRow("a message box of the game's, closed by the press") << false;
    }
    void ignoredInTheBackground() {
        QFETCH(bool, otherProgram);
        Window window;
        QVERIFY(window.Up());
        VirtualPad pad;
        QVERIFY(window.Connected(1));

        QProcess other;
        QMessageBox box(QMessageBox::Information, "Wispet", "In front of the game");
        if (otherProgram) {
            other.start("xmessage", {"-name", "another", "In front of the game"});
            QVERIFY(other.waitForStarted());
            QString found;
            QVERIFY(QTest::qWaitFor(
                [&] {
                    found =
                        ToolOutput("xdotool", {"search", "--onlyvisible", "--classname", "another"},
                                   "DISPLAY", qEnvironmentVariable("DISPLAY"))
                            .trimmed();
                    return !found.isEmpty();
                },
                10000));
            ToolOutput("xdotool", {"windowactivate", "--sync", found.section('\n', 0, 0)},
                       "DISPLAY", qEnvironmentVariable("DISPLAY"));
        } else {
            box.setModal(false);
            box.show();
            QVERIFY(QTest::qWaitForWindowActive(&box));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!window.w.isActiveWindow(), 10000);

        QVERIFY(pad.Tap(SDL_CONTROLLER_BUTTON_START));
        QVERIFY(window.game.Idle);
        QVERIFY(window.game.labels.prompt);
        QCOMPARE(box.isVisible(), false);

        other.kill();
        other.waitForFinished();
        box.hide();
        window.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.w));
        QVERIFY(pad.Tap(SDL_CONTROLLER_BUTTON_START));
        QVERIFY(window.Playing());
    }

    // The left stick, set to each place in turn and read at once: it counts
    // once it is pushed past half way, until it is back inside its dead zone
    // on that axis; the axis leaning further decides.
    void stick_data() {
        QTest::addColumn<QList<QPoint>>("places");  // (x, y), up negative
        QTest::addColumn<int>("columns");           // moved right, negative left
        QTest::addColumn<bool>("dropped");
        const auto row = [](const char* name, QList<QPoint> places, int columns, bool dropped) {
            places.append({0, 0});
            QTest::newRow(name) << places << columns << dropped;
        };
        row("resting off its centre", {{7000, 6000}, {-7000, 7500}}, 0, false);
        row("short of half way", {{16000, 0}, {-16000, 0}, {0, 16000}}, 0, false);
        row("right", {{20000, 0}}, 1, false);
        row("full left", {{-32768, 0}}, -1, false);
        row("wavering near half way", {{17000, 0}, {12000, 0}, {17000, 0}, {9000, 0}}, 1, false);
        row("back to the dead zone and out", {{17000, 0}, {7000, 0}, {17000, 0}}, 2, false);
        row("two pushes", {{30000, 0}, {0, 0}, {30000, 0}}, 2, false);
        row("diagonal, more across", {{20000, 15000}, {20000, 19000}}, 1, false);
        row("diagonal, more down", {{12000, 20000}}, 0, true);
        row("rolled from left to down", {{-30000, 0}, {-20000, 20000}, {-5000, 30000}}, -1, true);
        row("up turns nothing", {{0, -32768}}, 0, false);
    }
    void stick() {
        QFETCH(QList<QPoint>, places);
        QFETCH(int, columns);
        QFETCH(bool, dropped);
        Window window;
        QVERIFY(window.Up());
        VirtualPad pad;
        QVERIFY(window.Connected(1));
        QVERIFY(pad.Tap(SDL_CONTROLLER_BUTTON_START));
        QVERIFY(window.Playing());
        Game& game = window.game;
        window.FreshPair();
        const Piece a = game.PieceA, b = game.PieceB;
        for (const QPoint& place : places) {
            pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, place.x());
            pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, place.y());
            window.w.gamepads.Read();
            QVERIFY(pad.ShowsAxis(SDL_CONTROLLER_AXIS_LEFTY, place.y()));
        }
        QCOMPARE((game.PieceA.X - a.X) / 16, columns);
        QCOMPARE(!game.PieceA.Falling && !game.PieceB.Falling, dropped);
        if (!dropped) {  // never turned
            QCOMPARE(game.PieceB.X - game.PieceA.X, b.X - a.X);
            QCOMPARE(game.PieceB.Y - game.PieceA.Y, b.Y - a.Y);
        }
    }

    // Held down: left and right repeat, at the earliest after the delay of a
    // keyboard's repeat; a drop and a turn count once.
    void held_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("right") << int(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        QTest::newRow("down") << int(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        QTest::newRow("A") << int(SDL_CONTROLLER_BUTTON_A);
    }
    void held() {
        QFETCH(int, button);
        Window window;
        QVERIFY(window.Up());
        VirtualPad pad;
        QVERIFY(window.Connected(1));
        QVERIFY(pad.Tap(SDL_CONTROLLER_BUTTON_START));
        QVERIFY(window.Playing());
        Game& game = window.game;
        window.FreshPair(1);
        const Piece a = game.PieceA;
        const int32_t landings = game.LandingCount;

        QElapsedTimer held;
        held.start();
        pad.Button(button, true);
        if (button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
            QTRY_VERIFY_WITH_TIMEOUT(game.PieceA.X > a.X + 16, 10000);
            QVERIFY2(held.elapsed() >= Gamepads::RepeatDelay.count(), "repeated before its delay");
            QTRY_COMPARE_WITH_TIMEOUT(game.PieceA.X, 80, 10000);  // on to the wall
        } else {
            // Long enough for several repeats; the next pair has come in meanwhile.
            const auto enough = Gamepads::RepeatDelay + 5 * Gamepads::RepeatInterval;
            QTRY_VERIFY_WITH_TIMEOUT(pad.Shows(button, true), 10000);
            QTest::qWait(static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(enough).count()));
            if (button == SDL_CONTROLLER_BUTTON_DPAD_DOWN) {
                QTRY_VERIFY_WITH_TIMEOUT(game.PieceA.Falling, 10000);
                QCOMPARE(game.LandingCount, landings + 1);  // the next pair falls on its own
            } else {
                QCOMPARE(game.PieceB.X, game.PieceA.X);  // turned once, upright
                QCOMPARE(game.PieceB.Y, game.PieceA.Y - 16);
            }
        }
        pad.Button(button, false);
        QTRY_VERIFY_WITH_TIMEOUT(pad.Shows(button, false), 10000);
    }

    // A game ends while the controller still holds down the drop that ended
    // it, and its repeat comes due in the name dialog: nothing of it reaches
    // the name, until every button has been let go; the next press does.
    void heldIntoTheNameDialog() {
        Window window;
        QVERIFY(window.Up());
        VirtualPad pad;
        QVERIFY(window.Connected(1));
        QVERIFY(pad.Tap(SDL_CONTROLLER_BUTTON_START));
        QVERIFY(window.Playing());
        Game& game = window.game;
        game.Tag = 0;
        game.FallSpeed = 0;
        game.Score = 5000;  // a place in the table
        for (int r = 0; r <= Board::BottomVisibleRow; ++r)
            for (int c = 0; c < Board::Columns; ++c) game.board.set(c, r, Stone);
        window.FreshPair();  // lands at once, above the well: the game ends
        TNameform& dialog = window.w.Nameform();
        QString whileHeld, afterLetGo;
        QTimer::singleShot(0, [&] {
            pad.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
            pad.Button(SDL_CONTROLLER_BUTTON_A, true);
        });
        QTimer watch;
        watch.callOnTimeout([&] {
            if (!dialog.isVisible()) return;
            watch.stop();
            // Long enough for the held down to repeat several times.
            QTimer::singleShot(Gamepads::RepeatDelay.count() + 300, [&] {
                whileHeld = dialog.Edit1->text();
                pad.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
                pad.Button(SDL_CONTROLLER_BUTTON_A, false);
                QTimer::singleShot(300, [&] {
                    afterLetGo = dialog.Edit1->text();
                    pad.Tap(SDL_CONTROLLER_BUTTON_B);  // deletes the first character
                    pad.Tap(SDL_CONTROLLER_BUTTON_A);
                });
            });
        });
        watch.start(5);
        window.GiveUpOnTheDialogAfter(15000);
        QTRY_VERIFY_WITH_TIMEOUT(game.labels.table, 20000);
        QCOMPARE(whileHeld, QString("Foo"));
        QCOMPARE(afterLetGo, QString("Foo"));
        QCOMPARE(QString::fromStdString(game.HiNames[0]), QString("oo"));
    }

    // Steam's virtual copy of a controller beside the real one: a press on
    // both at once moves the pair once; the one that pushed last is heard
    // alone until it has been still for a while, then either is.
    void steamCopyNotHeardTwice() {
        Window window;
        QVERIFY(window.Up());
        VirtualPad real("Real pad");
        VirtualPad copy(SteamCopy());
        QVERIFY(real.attached() && copy.attached());
        QVERIFY(window.Connected(2));
        QVERIFY(real.Tap(SDL_CONTROLLER_BUTTON_START));
        QVERIFY(window.Playing());
        Game& game = window.game;
        game.Tag = 0;
        game.FallSpeed = 0;
        window.FreshPair(1);
        const int x = game.PieceA.X;
        constexpr int Right = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
        real.Button(Right, true);
        copy.Button(Right, true);
        QTRY_VERIFY(real.Shows(Right, true) && copy.Shows(Right, true));
        real.Button(Right, false);
        copy.Button(Right, false);
        QTRY_VERIFY(real.Shows(Right, false) && copy.Shows(Right, false));
        QCOMPARE((game.PieceA.X - x) / 16, 1);
        // A press on each, one right after the other: whichever was heard
        // first is heard again, the other is not.
        QVERIFY(real.Tap(Right));
        QVERIFY(copy.Tap(Right));
        QCOMPARE((game.PieceA.X - x) / 16, 2);
        QTest::qWait(Gamepads::PairQuiet.count() + 200);
        QVERIFY(copy.Tap(Right));
        QCOMPARE((game.PieceA.X - x) / 16, 3);
        QVERIFY(copy.Tap(Right));
        QCOMPARE((game.PieceA.X - x) / 16, 4);
    }

    // The menu's fullscreen entry, by the controller alone, in and out; the
    // pause cover names Start once the controller paused, P once the keyboard did.
    void fullscreenAndCoverByPad() {
        Window window;
        QVERIFY(window.Up());
        VirtualPad pad;
        QVERIFY(window.Connected(1));
        constexpr int Back = SDL_CONTROLLER_BUTTON_BACK, Down = SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                      A = SDL_CONTROLLER_BUTTON_A;
        const QRect before = window.w.geometry();
        for (const bool on : {true, false}) {
            // In the ready state the pause is not offered: the first down goes to the new game.
            const QList<int> presses = {Back, Down, Down, Down, Down, A};
            int pressed = 0;
            Thumb thumb(
                pad, [&]() -> int { return pressed < presses.size() ? presses[pressed++] : -1; });
            QTRY_VERIFY_WITH_TIMEOUT(pressed == presses.size() && thumb.idle(), 10000);
            QTRY_COMPARE(window.w.Fullscreen(), on);
            QTRY_COMPARE(window.w.isFullScreen(), on);
        }
        QTRY_COMPARE(window.w.geometry(), before);

        QVERIFY(pad.Tap(SDL_CONTROLLER_BUTTON_START));
        QVERIFY(window.Playing());
        auto* cover = window.w.findChild<QLabel*>("Label4");
        QVERIFY(pad.Tap(SDL_CONTROLLER_BUTTON_START));
        QVERIFY(window.w.Paused());
        QVERIFY(cover->isVisible());
        QCOMPARE(cover->text(), QString("Start 押ス"));
        QTest::keyClick(&window.w, Qt::Key_P);
        QVERIFY(!window.w.Paused());
        QTest::keyClick(&window.w, Qt::Key_P);
        QCOMPARE(cover->text(), QString("P 押ス"));
    }

    // The pause cover names Start while the controller used last is there,
    // and a key again once that one is pulled out.
    void coverAfterPadPulledOut() {
        Window window;
        QVERIFY(window.Up());
        VirtualPad used("Used"), other("Not used");
        QVERIFY(window.Connected(2));
        QVERIFY(used.Tap(SDL_CONTROLLER_BUTTON_START));
        QVERIFY(window.Playing());
        auto* cover = window.w.findChild<QLabel*>("Label4");
        other.Unplug();
        QVERIFY(window.Connected(1));
        QVERIFY(window.w.Paused() && cover->isVisible());
        QCOMPARE(cover->text(), QString("Start 押ス"));
        QVERIFY(used.Tap(SDL_CONTROLLER_BUTTON_START));
        QVERIFY(!window.w.Paused());
        used.Unplug();
        QVERIFY(window.Connected(0));
        QVERIFY(window.w.Paused() && cover->isVisible());
        QCOMPARE(cover->text(), QString("P 押ス"));
    }

    // The menu's other entries by the controller alone: the sound off, and
    // the close, which ends the game as its cross does.
    void soundAndCloseByPad() {
        Window window;
        QVERIFY(window.Up());
        VirtualPad pad;
        QVERIFY(window.Connected(1));
        constexpr int Back = SDL_CONTROLLER_BUTTON_BACK, Down = SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                      A = SDL_CONTROLLER_BUTTON_A;
        // In the ready state the pause is not offered: the first down goes to the new game.
        const QList<int> presses = {Back, Down, Down, Down, Down, Down, Down, A,    Back, Down,
                                    Down, Down, Down, Down, Down, Down, Down, Down, Down, A};
        int pressed = 0;
        Thumb thumb(pad, [&]() -> int {
            if (pressed == 8 && window.w.SoundOn()) return -1;
            return pressed < presses.size() ? presses[pressed++] : -1;
        });
        QTRY_VERIFY_WITH_TIMEOUT(!window.w.isVisible(), 20000);
        QCOMPARE(pressed, presses.size());
        QVERIFY(!window.w.SoundOn());
    }

    // A failure box over the game closes by A or by B, as by its OK.
    void failureBoxByPad_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("A") << int(SDL_CONTROLLER_BUTTON_A);
        QTest::newRow("B") << int(SDL_CONTROLLER_BUTTON_B);
    }
    void failureBoxByPad() {
        QFETCH(int, button);
        Window window;
        QVERIFY(window.Up());
        VirtualPad pad;
        QVERIFY(window.Connected(1));
        int pressed = 0;
        Thumb thumb(pad, [&]() -> int {
            if (pressed > 0 || !QApplication::activeModalWidget()) return -1;
            ++pressed;
            return button;
        });
        // Its own loop runs until the press closes it, or the test gives up on it.
        bool gaveUp = false;
        QTimer giveUp;
        giveUp.callOnTimeout([&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->done(QMessageBox::Ok), gaveUp = true;
        });
        giveUp.start(10000);
        QVERIFY(ShowErrorBox(&window.w, "Cannot write the settings file"));
        QVERIFY2(!gaveUp, "the controller did not close the box");
        QCOMPARE(pressed, 1);
    }

    // Where SDL cannot be loaded, the game plays on with the keyboard and
    // says nothing about controllers.
    void withoutSdl() {
        QTemporaryDir scratch;
        QVERIFY(QDir(scratch.path()).mkpath("lib"));
        QFile broken(scratch.filePath("lib/libSDL2-2.0.so.0"));
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("no library") > 0);
        broken.close();
        const QByteArray audioDriver = qgetenv("SDL_AUDIODRIVER");
        PrivatePulse pulse;  // the sound needs a server now
        const QString server = qEnvironmentVariable("PULSE_SERVER");
        qputenv("SDL_AUDIODRIVER", audioDriver);  // the windows of this process stay as they were
        qunsetenv("PULSE_SERVER");
        QVERIFY(pulse.running());

        GameCopy copy(scratch.path(), qEnvironmentVariable("DISPLAY"));
        copy.SetEnv("LD_LIBRARY_PATH", scratch.filePath("lib"));
        QVERIFY(QDir(scratch.path()).mkpath("run"));
        QFile::setPermissions(scratch.filePath("run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        copy.SetEnv("XDG_RUNTIME_DIR", scratch.filePath("run"));
        copy.SetEnv("SDL_AUDIODRIVER", "");
        copy.SetEnv("PULSE_SERVER", server);
        QVERIFY(copy.Start());
        const QString dialog = copy.PlayToTheNameDialog();
        QVERIFY2(!dialog.isEmpty(), "the keyboard did not play to the name dialog");
        QVERIFY(copy.msSinceStart() > Gamepads::StartDelay.count());
        QVERIFY(copy.EnterName(dialog, "kbd"));
        copy.ClickClose();
        QCOMPARE(copy.WaitForExit(), 0);
        QCOMPARE(copy.standardError(), QString());
    }
};

int main(int argc, char* argv[]) {
    // SDL reads them when its controller support starts. Steam sets the
    // second for the games it starts: SDL then shows its virtual copy.
    qputenv("SDL_GAMECONTROLLERCONFIG", PlainStickMapping);
    qputenv("SDL_GAMECONTROLLER_ALLOW_STEAM_VIRTUAL_GAMEPAD", "1");
    return RunOnAPrivateDisplay<TestGamepads>(argc, argv);
}

#include "test_gamepads.moc"
