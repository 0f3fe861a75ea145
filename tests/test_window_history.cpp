// Every game played in the real main window, under an X server of the
// test's own with a window manager, is kept in the history once, with what
// it came to, however it started (Enter, Ctrl+N, a controller's Start) and
// however it ended (the stack at the top, the well cleared, Ctrl+N, the
// window's close in play or in the name dialog); its recording checks out.
// The games kept are watched by a controller alone: the last game from the
// menu, any game from the Games view.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "app/games_view.h"
#include "records/name.h"
#include "records/recordings/game_history.h"
#include "support/kept_games.h"
#include "support/played_recording.h"
#include "support/private_display.h"
#include "support/scratch_mainform.h"
#include "support/virtual_pad.h"

namespace {

enum class Start { Enter, CtrlN, Pad };
enum class End { Top, WellCleared, CtrlN, Close, CloseInDialog };

// Pressed and let go, queued for the event loop, which takes it at the next
// point where messages run, as the keyboard's keys are.
void Key(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyPress, key, modifiers));
    QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyRelease, key, modifiers));
}

// The player: every 40 ms, in whichever event loop runs, drops the pair
// upright while `dropping`; answers the new-game question with yes once it
// has been open `questionHeldMs`; names the score "Top", or closes the
// window while the name dialog is open.
class Player : public QObject {
  public:
    Player(ScratchMainform& w, bool closeInDialog) : w_(w), closeInDialog_(closeInDialog) {
        timer_.callOnTimeout(this, [this] { Step(); });
        timer_.start(40);
    }
    bool dropping = false;
    int questionHeldMs = 1500;

  private:
    void Step() {
        if (w_.Nameform().isVisible()) {
            if (closeInDialog_) {
                w_.close();
                return;
            }
            w_.Nameform().Edit1->setText("Top");
            Key(*w_.Nameform().Edit1, Qt::Key_Return);
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (!question_.isValid()) question_.start();
            if (question_.elapsed() >= questionHeldMs) box->button(QMessageBox::Yes)->click();
            return;
        }
        if (!dropping || w_.game.Idle) return;
        Key(w_, up_ ? Qt::Key_Up : Qt::Key_Down);
        up_ = !up_;
    }

    ScratchMainform& w_;
    bool closeInDialog_;
    bool up_ = true;
    QElapsedTimer question_;
    QTimer timer_;
};

}  // namespace

Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(End)

class TestWindowHistory : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void keptOnceHoweverItEnds_data() {
        QTest::addColumn<Start>("start");
        QTest::addColumn<End>("end");
        QTest::addColumn<bool>("highTable");  // the table so high that no score enters it
        QTest::addColumn<int>("place");       // the place the history gives, 0 for none
        QTest::addColumn<bool>("practice");
        QTest::newRow("Enter, the stack at the top, into the table")
            << Start::Enter << End::Top << false << 1 << false;
        QTest::newRow("the stack at the top, below the table")
            << Start::Enter << End::Top << true << 0 << false;
        QTest::newRow("the well cleared") << Start::Enter << End::WellCleared << true << 0 << false;
        QTest::newRow("Ctrl+N starts it and ends it, into the table")
            << Start::CtrlN << End::CtrlN << false << 1 << false;
        QTest::newRow("the controller's Start") << Start::Pad << End::Top << true << 0 << false;
        QTest::newRow("the window closed in play")
            << Start::Enter << End::Close << false << 0 << false;
        QTest::newRow("a practice game") << Start::Enter << End::Top << true << 0 << true;
        QTest::newRow("the window closed in the name dialog")
            << Start::Enter << End::CloseInDialog << false << 1 << false;
    }
    void keptOnceHoweverItEnds() {
        QFETCH(Start, start);
        QFETCH(End, end);
        QFETCH(bool, highTable);
        QFETCH(int, place);
        QFETCH(bool, practice);
        ScratchMainform w;
        QVERIFY(w.InFront(20000));
        Game& game = w.game;
        if (highTable) game.HiScores.fill(1000000);
        if (end == End::CloseInDialog) game.EnteredName = "Cls";  // the name handed back last
        if (end == End::WellCleared) {
            // The pair completes the only group there is.
            ClearWell(game);
            SetRow(game.board, 12, "0.....");
            game.PieceA = {32, -16, 0, true};
            game.PieceB = {16, -16, 0, true};
        }
        game.Practice = practice;  // a game played as practice: the table never takes it
        Player player(w, end == End::CloseInDialog);
        std::unique_ptr<VirtualPad> pad;
        if (start == Start::Pad) {
            QVERIFY(QTest::qWaitFor([&] { return w.gamepads.started(); }, 10000));
            pad = std::make_unique<VirtualPad>();
            QVERIFY(QTest::qWaitFor([&] { return w.gamepads.connected() == 1; }, 10000));
        }

        QElapsedTimer played;
        played.start();
        if (start == Start::Enter) Key(w, Qt::Key_Return);
        if (start == Start::CtrlN) Key(w, Qt::Key_N, Qt::ControlModifier);
        if (start == Start::Pad) QVERIFY(pad->Tap(SDL_CONTROLLER_BUTTON_START));
        QTRY_VERIFY(!game.Idle);
        if (end == End::WellCleared) Key(w, Qt::Key_Down);
        if (end == End::Top || end == End::CloseInDialog) player.dropping = true;
        if (end == End::CtrlN || end == End::Close) {
            for (int i = 0; i < 3; ++i) {
                Key(w, Qt::Key_Down);
                QTest::qWait(400);
            }
        }
        if (end == End::CtrlN) Key(w, Qt::Key_N, Qt::ControlModifier);
        if (end == End::Close) w.close();
        QTRY_VERIFY_WITH_TIMEOUT(game.labels.table || game.Closing, 90000);
        const qint64 wallMs = played.elapsed();
        const int32_t score = game.Score;
        QTRY_VERIFY(game.Closing || !w.Nameform().isVisible());
        w.close();  // keeps nothing more

        const QString folder = w.folder() + "/history";
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
        const std::vector<KeptGame> games = GameHistory(folder.toStdString(), w.file()).List();
        QCOMPARE(games.size(), size_t(1));
        const GameSummary& s = games.front().summary;
        QCOMPARE(s.score, score);
        QCOMPARE(s.tablePlace, place);
        QCOMPARE(s.closed, end == End::Close);
        QCOMPARE(s.practice, practice);
        QVERIFY2(s.playedMs > 0 && s.playedMs <= wallMs, qPrintable(QString::number(s.playedMs)));
        if (end == End::CtrlN)  // the question held the game
            QVERIFY2(s.playedMs <= wallMs - player.questionHeldMs,
                     qPrintable(QString::number(s.playedMs)));
        QVERIFY(s.tally.pairsPlaced >= 1);
        QCOMPARE(s.tally.largestGroup >= 3, s.tally.longestChain >= 1);
        if (end == End::WellCleared) {
            QCOMPARE(s.tally.pairsPlaced, 1);
            QCOMPARE(s.tally.longestChain, 1);
            QCOMPARE(s.tally.largestGroup, 3);
        }
        const PlayedRecording checked = PlayRecordingFile(QString::fromStdString(games[0].path));
        QVERIFY2(checked.why.empty(), checked.why.c_str());
        QCOMPARE(checked.header.name, std::string(place == 0                  ? ""
                                                  : end == End::CloseInDialog ? "Cls"
                                                                              : "Top"));
    }

    // By a controller alone, in a running game: Back opens the menu on the
    // pause, down to Watch, right into its list, whose first entry is the
    // last game and the next the Games view. There the D-pad goes through
    // the games, A watches one and B leaves. The game waits, paused.
    void watchedByPad_data() {
        QTest::addColumn<QList<int>>("inMenu");
        QTest::addColumn<QList<int>>("inView");  // none: no view
        QTest::addColumn<int>("watched");        // the game, the newest 0; -1 none
        constexpr int Back = SDL_CONTROLLER_BUTTON_BACK, A = SDL_CONTROLLER_BUTTON_A,
                      B = SDL_CONTROLLER_BUTTON_B, Down = SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                      Up = SDL_CONTROLLER_BUTTON_DPAD_UP, Right = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
        const QList<int> toTheList{Back, Down, Right};
        QTest::newRow("the last game") << toTheList + QList<int>{A} << QList<int>{} << 0;
        const QList<int> toTheView = toTheList + QList<int>{Down, A};
        QTest::newRow("the view: A watches the newest") << toTheView << QList<int>{A} << 0;
        QTest::newRow("the view: down twice and up")
            << toTheView << QList<int>{Down, Down, Up, A} << 1;
        QTest::newRow("the view: B leaves") << toTheView << QList<int>{Down, B} << -1;
    }
    void watchedByPad() {
        QFETCH(QList<int>, inMenu);
        QFETCH(QList<int>, inView);
        QFETCH(int, watched);
        ScratchMainform w;
        QVERIFY(KeepWatchable(HistoryOf(w)));
        QVERIFY(w.InFront(20000));
        QVERIFY(QTest::qWaitFor([&] { return w.gamepads.started(); }, 10000));
        VirtualPad pad;
        QVERIFY(QTest::qWaitFor([&] { return w.gamepads.connected() == 1; }, 10000));
        QVERIFY(pad.Tap(SDL_CONTROLLER_BUTTON_START));
        QTRY_VERIFY(!w.game.Idle);
        w.game.FallSpeed = 0;  // the pair hangs at the top for as long as it takes

        // The view's presses wait until it has the keyboard, as a player's eyes would.
        int pressed = 0;
        bool viewSeen = false;
        Thumb thumb(pad, [&]() -> int {
            if (pressed < inMenu.size()) return inMenu[pressed++];
            const auto* view = qobject_cast<TGamesView*>(QApplication::activeWindow());
            viewSeen = viewSeen || view;
            if (!view || pressed == inMenu.size() + inView.size()) return -1;
            return inView[pressed++ - inMenu.size()];
        });
        QTRY_VERIFY_WITH_TIMEOUT(pressed == inMenu.size() + inView.size() && thumb.idle() &&
                                     !QApplication::activePopupWidget() &&
                                     !QApplication::activeModalWidget(),
                                 20000);
        QCOMPARE(viewSeen, !inView.isEmpty());
        QCOMPARE(w.watch.Watching(), watched >= 0);
        QVERIFY(w.Paused());
        if (watched >= 0) QCOMPARE(Watched(w), "G" + std::to_string(3 - watched));
        w.watch.Stop();
    }
};

int main(int argc, char* argv[]) {
    return RunOnAPrivateDisplay<TestWindowHistory>(argc, argv);
}

#include "test_window_history.moc"
