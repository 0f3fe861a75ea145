// The recording of a real game played in the main window, under an X server
// of the test's own with a window manager: keys pressed while chains run, a
// pause taken inside a chain, the keyboard lost to another window and back,
// a press on one of SDL's virtual controllers and the name dialog. The
// recording kept with the game's entry plays to the score and the well the
// game ended with; watched from the menu during the next game, it shows
// its mark and speed, and that game waits for it.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>
#include <functional>
#include <memory>

#include "records/name.h"
#include "support/file_bytes.h"
#include "support/played_recording.h"
#include "support/private_display.h"
#include "support/scratch_mainform.h"
#include "support/virtual_pad.h"
#include "tools/bot/bot.h"

namespace {

// A key for a widget as the keyboard gives it: pressed and let go, queued
// for the event loop, which takes it at the next point where messages run
// (inside a chain too).
void Key(QWidget& widget, Qt::Key key) {
    QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

// What the player has done so far of what the test asks of a game.
struct Done {
    int keysInChains = 0;
    bool pausedInChain = false;
    bool focusBack = false;
    bool padPressed = false;
    bool All() const { return keysInChains >= 2 && pausedInChain && focusBack && padPressed; }
};

// Plays the game in the window a step every 20 ms, in whichever event loop
// runs: a chain's, a pause's, the name dialog's. Once the controller moves a
// fresh pair; once the keyboard goes to another window, comes back, and P
// resumes; inside chains a key at each step, then P held 300 ms; else the
// bot's moves, a key at a step. Then it drops every pair where it comes in,
// tops out, and enters the name. A game that ends before all that is done
// (one that clears its whole well ends at once) is followed by another.
class Player {
  public:
    Player(ScratchMainform& w, VirtualPad& pad) : w_(w), game_(w.game), pad_(pad) {
        timer_.callOnTimeout([this] { Step(); });
        timer_.start(20);
        clock_.start();
    }

    void stop() { timer_.stop(); }

    Done done;
    bool over = false;  // a game that did all has ended, its name entered
    int games = 0;

  private:
    void Step() {
        TNameform& dialog = w_.Nameform();
        if (dialog.isVisible()) {
            dialog.Edit1->setText(QString::fromUtf8("R ü"));
            Key(*dialog.Edit1, Qt::Key_Return);
            return;
        }
        if (over) return;
        if (game_.Idle) {
            if (game_.labels.table && done.All()) {
                over = true;
                return;
            }
            if (game_.labels.table) done = {};  // ended too soon: the next game
            if (clock_.elapsed() - entered_ > 300) {
                Key(w_, Qt::Key_Return);
                entered_ = clock_.elapsed();
                games += !game_.labels.table;
            }
            return;
        }
        if (pauseUntil_ > 0) {  // P held inside a chain, then let go
            if (game_.Paused() && game_.Resolving) done.pausedInChain = true;
            if (clock_.elapsed() < pauseUntil_) return;
            pauseUntil_ = 0;
            Key(w_, Qt::Key_P);
            return;
        }
        if (other_) {  // the keyboard at another window, then back
            if (other_->isActiveWindow() && w_.Paused()) {
                w_.activateWindow();
            } else if (w_.isActiveWindow() && w_.Paused()) {
                Key(w_, Qt::Key_P);
                other_.reset();
                done.focusBack = true;
            }
            return;
        }
        if (padButton_ >= 0) {  // the controller's press, let go once the game read it
            if (pad_.Shows(padButton_, true)) {
                pad_.Button(padButton_, false);
                done.padPressed = true;
                padButton_ = -1;
            }
            return;
        }
        if (game_.Resolving) {
            if (done.keysInChains < 2) {
                Key(w_, done.keysInChains % 2 ? Qt::Key_Up : Qt::Key_Left);
                ++done.keysInChains;
            } else if (!done.pausedInChain) {
                Key(w_, Qt::Key_P);
                pauseUntil_ = clock_.elapsed() + 300;
            }
            return;
        }
        if (w_.Paused()) return;
        const bool fresh = game_.PieceA.Falling && game_.PieceB.Falling && game_.PieceA.Y < 0;
        if (fresh && !done.padPressed) {
            padButton_ = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
            pad_.Button(padButton_, true);
            return;
        }
        if (fresh && !done.focusBack) {
            other_ = std::make_unique<QWidget>();
            other_->show();
            other_->activateWindow();
            return;
        }
        Steer(fresh);
    }

    // The bot's move for a fresh pair, a key at a time; once all is done,
    // every pair dropped where it comes in.
    void Steer(bool fresh) {
        if (!game_.PieceA.Falling || !game_.PieceB.Falling) return;
        if (done.All()) {
            Key(w_, Qt::Key_Down);
            return;
        }
        if (fresh && !steering_) {
            move_ = bot_.Choose(game_);
            steering_ = true;
        }
        if (!steering_) return;
        const int column = PixelToCell(game_.PieceA.X);
        if (move_.turns > 0) {
            --move_.turns;
            Key(w_, Qt::Key_Up);
        } else if (column != move_.column) {
            Key(w_, column < move_.column ? Qt::Key_Right : Qt::Key_Left);
            if (PixelToCell(game_.PieceA.X) == column) move_.column = column;  // blocked
        } else {
            Key(w_, Qt::Key_Down);
            steering_ = false;
        }
    }

    ScratchMainform& w_;
    Game& game_;
    VirtualPad& pad_;
    Bot bot_;
    Move move_;
    bool steering_ = false;
    qint64 entered_ = 0;
    qint64 pauseUntil_ = 0;
    std::unique_ptr<QWidget> other_;
    int padButton_ = -1;
    QTimer timer_;
    QElapsedTimer clock_;
};

// The widths of the blank columns between the glyphs of `label`, from the
// left: the label drawn over the window against the window without it.
QList<int> InkGaps(QWidget& window, QLabel& label) {
    const QRect place = label.geometry();
    const QImage with = window.grab(place).toImage();
    label.hide();
    const QImage without = window.grab(place).toImage();
    label.show();
    QList<int> gaps;
    int last = -1;
    for (int x = 0; x < with.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < with.height() && !ink; ++y)
            ink = with.pixel(x, y) != without.pixel(x, y);
        if (!ink) continue;
        if (last >= 0 && x > last + 1) gaps.append(x - last - 1);
        last = x;
    }
    return gaps;
}

}  // namespace

class TestWindowRecording : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void aRealGameChecksOut() {
        ScratchMainform w;
        QVERIFY(w.InFront(20000));
        QVERIFY(QTest::qWaitFor([&] { return w.gamepads.started(); }, 10000));
        VirtualPad pad;
        QVERIFY(pad.attached());
        QVERIFY(QTest::qWaitFor([&] { return w.gamepads.connected() == 1; }, 10000));

        Player player(w, pad);
        QTRY_VERIFY_WITH_TIMEOUT(player.over, 150000);
        QCOMPARE(w.game.HiNames[0], std::string("R ü"));

        // Every game's recording checks out, the last one's among them.
        const QDir folder(QFileInfo(QString::fromStdString(w.file())).absolutePath() +
                          "/recordings");
        QTRY_VERIFY(!folder.entryList({"*.replay"}, QDir::Files).isEmpty());
        int last = 0;
        for (const QString& file : folder.entryList({"*.replay"}, QDir::Files)) {
            const PlayedRecording played = PlayRecordingFile(folder.filePath(file));
            QVERIFY2(played.why.empty(), played.why.c_str());
            QCOMPARE(played.header.name, std::string("R ü"));
            if (played.header.score != w.game.Score) continue;
            ++last;
            QVERIFY2(played.text.find("\nnested ") != std::string::npos,
                     "no key ran inside a chain");
        }
        QCOMPARE(last, 1);
        if (player.games > 1) qInfo("%d games, the last did all", player.games);

        // Watched from the menu while the next game runs: that game waits,
        // paused; the recording plays under its mark, Right doubles its
        // speed, Escape stops it; the game is back, paused, and the table
        // file is as it was.
        player.stop();
        QTest::keyClick(&w, Qt::Key_Return);
        QTest::keyClick(&w, Qt::Key_Return);
        QTRY_VERIFY(!w.game.Idle);
        const QByteArray table = FileBytes(QString::fromStdString(w.file()));
        QTimer chooser;
        chooser.callOnTimeout([&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu)
                QTest::keyClick(menu, menu->objectName() == "gameMenu" ? Qt::Key_W : Qt::Key_1);
        });
        chooser.start(50);
        w.OpenMenu();
        chooser.stop();
        QVERIFY(w.watch.Watching());
        QVERIFY(w.Paused());
        const auto markLabel = [&]() -> QLabel* {
            for (QLabel* label : w.findChildren<QLabel*>())
                if (label->isVisible() && label->text().endsWith(QString::fromUtf8("×")))
                    return label;
            return nullptr;
        };
        const auto mark = [&] {
            return markLabel() ? markLabel()->text().simplified() : QString();
        };
        QCOMPARE(mark(), QString::fromUtf8("▶ 1×"));
        QTest::keyClick(&w, Qt::Key_Right);
        QCOMPARE(mark(), QString::fromUtf8("▶ 2×"));
        // Held, its two bars stand together and clear of the speed, at 1x and 3x.
        for (const int scale : {1, 3}) {
            w.SetWindowScale(scale);
            QTest::keyClick(&w, Qt::Key_P);
            QCOMPARE(mark(), QString::fromUtf8("❚❚ 2×"));
            const QList<int> gaps = InkGaps(w, *markLabel());
            QTest::keyClick(&w, Qt::Key_P);
            QVERIFY2(
                gaps.size() >= 2 && gaps[1] * 2 > gaps[0] * 3,
                qPrintable(QString("the gaps between the mark's glyphs at %1x: ").arg(scale) +
                           QString::number(gaps.value(0)) + ", " + QString::number(gaps.value(1))));
        }
        w.SetWindowScale(1);
        // Over the well, in the window and in fullscreen, where the game
        // is shown in the middle of the screen.
        const auto markOverTheWell = [&] {
            const QWidget* well = w.findChild<QWidget*>("main");
            for (const QLabel* label : w.findChildren<QLabel*>())
                if (label->isVisible() && label->text().endsWith(QString::fromUtf8("×")))
                    return well->geometry().contains(label->geometry());
            return false;
        };
        QVERIFY(markOverTheWell());
        const QSize windowed = w.size();
        w.SetFullscreen(true);
        QTRY_VERIFY(w.size() != windowed);
        QTRY_VERIFY(markOverTheWell());
        w.SetFullscreen(false);
        QTRY_COMPARE(w.size(), windowed);
        QVERIFY(markOverTheWell());
        QTest::keyClick(&w, Qt::Key_Escape);
        QTRY_VERIFY(!w.watch.Watching());
        QVERIFY(w.Paused());
        QCOMPARE(mark(), QString());
        QCOMPARE(FileBytes(QString::fromStdString(w.file())), table);
        w.close();
    }
};

int main(int argc, char* argv[]) {
    return RunOnAPrivateDisplay<TestWindowRecording>(argc, argv);
}

#include "test_window_recording.moc"
