// The real main window's pause, menu and keys: what P, Pause, the Menu key,
// Shift+F10 and a right click do in each state, keys held with Ctrl or Alt,
// a chain held while paused, the pauses the window takes by itself, and a
// close while the menu or the list of controls is open.
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <optional>

#include "app/controls_box.h"
#include "app/startup/identity.h"
#include "records/name.h"
#include "records/settings/hiscore.h"
#include "support/menu_watch.h"
#include "support/scratch_mainform.h"
#include "view/picture.h"

namespace {

enum class State { Ready, Playing, GameOver };

// A pair about to land and start a chain of two: the 1s it completes score
// 12, then the 2s that settle beside a 2 of the pair 576.
void PairBeforeAChain(Game& game) {
    ClearWell(game);
    game.board.set(0, 12, 1);
    game.board.set(1, 12, 1);
    game.board.set(0, 11, 2);
    game.board.set(1, 11, 2);
    game.board.set(5, 12, Stone);  // the well is not emptied
    game.PieceA = {32, 176, 1, true};
    game.PieceB = {32, 160, 2, true};
}

// The window speaking Japanese, whatever the desktop's language.
void SpeakJapanese(Tmainform& window) {
    PlayerOptions options = window.Options();
    options.language = LanguageChoice::Japanese;
    window.ApplyOptions(options);
}

// A shown main window in the state asked for.
struct Window : ScratchMainform {
    explicit Window(State state) {
        SpeakJapanese(*this);
        if (!InFront()) qWarning("the window never became active");
        if (state != State::Ready) game.FormKeyDown(VK_RETURN);
        if (state == State::GameOver) {
            game.HiScores.fill(1000);  // no place in the table: no name dialog
            game.EndGame();
        }
    }

    bool Covered() const {
        for (const char* name : {"Image4", "Label3", "Label4"})
            if (!findChild<QWidget*>(name)->isVisible()) return false;
        return true;
    }
};

// Sends a key to the window as the keyboard does, auto-repeated when asked.
void Key(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
         bool autoRepeat = false) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(&window, &release);
}

// The entries of the game's menu, each with its shortcut: a new game, the
// pause entry as given, watching, then a size for each factor that fits, the
// window's own checked, the fullscreen, the sound, checked while on, the
// language, the controls and close.
QStringList MenuEntries(const QString& pause, const Tmainform& window) {
    QStringList entries{"新シイ遊戯(&N)\tCtrl+N", pause,
                        "観ル(&W) (disabled)"};  // nothing recorded yet
    for (int scale = 1; scale <= window.LargestWindowScale(); ++scale)
        entries << QString("%1倍(&%1)").arg(scale) + (scale == 1 ? "\tCtrl+0" : "") +
                       (scale == window.WindowScale() ? " (checked)" : "");
    return entries << QString("全画面(&F)\tF11") + (window.Fullscreen() ? " (checked)" : "")
                   << QString("見分ケ易イ色(&O)") +
                          (window.CurrentLook() == Look::ColourSafe ? " (checked)" : "")
                   << QString("音(&M)\tM") + (window.SoundOn() ? " (checked)" : "") << "言語(&L)"
                   << "キー・ボタン(&K)…"
                   << "遊ビ方ト版(&H)…\tF1"
                   << "閉ジル(&C)\tCtrl+Q";
}

// Answers the new-game question once it is open: `yes` ends the game, else
// the game is kept. What the game was doing while it asked is in `held`.
class QuestionWatch : public QObject {
  public:
    QuestionWatch(Tmainform& window, std::optional<bool> yes) : window_(window), yes_(yes) {
        timer_.callOnTimeout(this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->objectName() != "newGameBox" || asked_) return;
            asked_ = true;
            const int32_t tag = window_.game.Tag;
            QTest::qWait(250);
            held_ = window_.Paused() && window_.game.Tag == tag;
            text_ = box->text();
            if (!yes_) return window_.Quit();
            box->button(*yes_ ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        timer_.start(10);
    }
    bool asked() const { return asked_; }
    bool held() const { return held_; }
    QString text() const { return text_; }

  private:
    Tmainform& window_;
    std::optional<bool> yes_;  // nothing: a quit comes instead
    QTimer timer_;
    bool asked_ = false, held_ = false;
    QString text_;
};

}  // namespace

class TestWindowPause : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // P and the Pause key pause a running game and resume it; with Ctrl or
    // Alt they are no shortcut; in the ready and game-over states they do nothing.
    void pauseKeys_data() {
        QTest::addColumn<State>("state");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("pauses");
        const int none = Qt::NoModifier;
        QTest::newRow("P") << State::Playing << int(Qt::Key_P) << none << true;
        QTest::newRow("Pause") << State::Playing << int(Qt::Key_Pause) << none << true;
        QTest::newRow("Shift+P") << State::Playing << int(Qt::Key_P) << int(Qt::ShiftModifier)
                                 << true;
        QTest::newRow("Ctrl+P") << State::Playing << int(Qt::Key_P) << int(Qt::ControlModifier)
                                << false;
        QTest::newRow("Alt+P") << State::Playing << int(Qt::Key_P) << int(Qt::AltModifier) << false;
        QTest::newRow("Ctrl+Pause")
            << State::Playing << int(Qt::Key_Pause) << int(Qt::ControlModifier) << false;
        QTest::newRow("P when ready") << State::Ready << int(Qt::Key_P) << none << false;
        QTest::newRow("Pause when ready") << State::Ready << int(Qt::Key_Pause) << none << false;
        QTest::newRow("P after a game") << State::GameOver << int(Qt::Key_P) << none << false;
    }
    void pauseKeys() {
        QFETCH(State, state);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, pauses);
        Window w(state);
        Key(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.Paused(), pauses);
        QCOMPARE(w.Covered(), pauses);
        QCOMPARE(w.Timer1.isActive(), !pauses);
        Key(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!w.Paused());
        QVERIFY(!w.Covered());
        QVERIFY(w.Timer1.isActive());
    }

    // A held P pauses once; it does not flicker between pause and play.
    void heldPTogglesOnce() {
        Window w(State::Playing);
        Key(w, Qt::Key_P);
        for (int i = 0; i < 5; ++i) Key(w, Qt::Key_P, {}, true);
        QVERIFY(w.Paused());
    }

    // While paused no tick runs, not even the difficulty clock; resumed, it goes on.
    void nothingRunsWhilePaused() {
        Window w(State::Playing);
        QTRY_VERIFY(w.game.Tag > 0);
        w.SetPaused(true);
        const int32_t tag = w.game.Tag, y = w.game.PieceA.Y;
        QTest::qWait(350);
        QCOMPARE(w.game.Tag, tag);
        QCOMPARE(w.game.PieceA.Y, y);
        w.SetPaused(false);
        QTRY_VERIFY(w.game.Tag != tag);
    }

    // Game keys act only without Ctrl and Alt.
    void gameKeysWithModifiers_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("column");  // where PieceA ends up, 2 where it started
        QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier) << 1;
        QTest::newRow("Shift+Left") << int(Qt::Key_Left) << int(Qt::ShiftModifier) << 1;
        QTest::newRow("keypad Left") << int(Qt::Key_Left) << int(Qt::KeypadModifier) << 1;
        QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << int(Qt::ControlModifier) << 2;
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier) << 2;
        QTest::newRow("Ctrl+Alt+Right")
            << int(Qt::Key_Right) << int(Qt::ControlModifier | Qt::AltModifier) << 2;
        QTest::newRow("Right") << int(Qt::Key_Right) << int(Qt::NoModifier) << 3;
    }
    void gameKeysWithModifiers() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, column);
        Window w(State::Playing);
        w.Timer1.stop();
        w.game.PieceA = {32, 40, 0, true};
        w.game.PieceB = {32, 24, 1, true};
        Key(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(PixelToCell(w.game.PieceA.X), column);
    }

    void modifiedEnter() {
        Window w(State::Ready);
        Key(w, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(w.game.Idle);
        Key(w, Qt::Key_Return, Qt::AltModifier);
        QVERIFY(w.game.Idle);
        Key(w, Qt::Key_Return);
        QVERIFY(!w.game.Idle);
    }
    void modifiedDown() {
        Window w(State::Playing);
        w.Timer1.stop();
        Key(w, Qt::Key_Down, Qt::ControlModifier);
        QVERIFY(w.game.PieceA.Falling);
        Key(w, Qt::Key_Down);
        QVERIFY(!w.game.PieceA.Falling);
    }

    // A pause asked for while a chain resolves holds the chain at its next
    // point where messages run; resumed, it goes on where it stood and
    // scores what it would have scored. Closed instead, the window saves the
    // table and the chain stops.
    void chainHeldWhilePaused_data() {
        QTest::addColumn<bool>("close");
        QTest::newRow("resumed") << false;
        QTest::newRow("closed while held") << true;
    }
    void chainHeldWhilePaused() {
        QFETCH(bool, close);
        Window w(State::Playing);
        Game& game = w.game;
        PairBeforeAChain(game);
        QTimer::singleShot(20, &w, [&] {
            QVERIFY(game.Resolving);
            Key(w, Qt::Key_P);
        });
        int32_t scoreWhilePaused = -1;
        QTimer::singleShot(1500, &w, [&] {
            QVERIFY(w.Paused());
            QVERIFY(game.Resolving);
            QVERIFY(w.Covered());
            scoreWhilePaused = game.Score;
            if (close)
                w.close();
            else
                Key(w, Qt::Key_P);
        });
        Key(w, Qt::Key_Down);            // the drop returns once the chain has ended
        QCOMPARE(scoreWhilePaused, 12);  // the first group, and nothing since
        if (close) {
            QVERIFY(!w.isVisible());
            QCOMPARE(game.Score, 12);
            QVERIFY(QFile::exists(QString::fromStdString(w.file())));
            return;
        }
        QVERIFY(!w.Paused());
        QCOMPARE(game.Score, 12 + 576);  // the chain's 2s, once resumed
        QVERIFY(!game.Resolving);
    }

    // The title still drags the window of a paused game, which stays paused.
    void dragWhilePaused() {
        Window w(State::Playing);
        w.SetPaused(true);
        const QPoint start = w.pos(), press(20, 10), delta(20, 30);
        QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, press);
        QTest::mouseMove(w.windowHandle(), press + delta);
        QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, start + press + delta - w.pos());
        QTRY_COMPARE(w.pos(), start + delta);
        QVERIFY(w.Paused());
    }

    // The game pauses by itself when the window is hidden, minimised or
    // loses the keyboard to another window; it stays paused when the
    // keyboard comes back.
    void pausesByItself_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("hidden") << "hide";
        QTest::newRow("minimised") << "minimise";
        QTest::newRow("another window active") << "other";
    }
    void pausesByItself() {
        QFETCH(QString, how);
        Window w(State::Playing);
        QWidget other;
        if (how == "hide") w.hide();
        if (how == "minimise") w.setWindowState(Qt::WindowMinimized);
        if (how == "other") {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        QTRY_VERIFY(w.Paused());
        w.setWindowState(Qt::WindowNoState);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::qWait(50);
        QVERIFY(w.Paused());
        QVERIFY(w.Covered());
    }

    // In the ready state nothing pauses by itself.
    void readyStaysReady() {
        Window w(State::Ready);
        w.hide();
        QVERIFY(!w.Paused());
    }

    // Each way to open the menu opens it; the game waits while it is open,
    // the well covered, and goes on once it is left.
    void menuOpens_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("right click") << "click";
        QTest::newRow("Menu key") << "menu";
        QTest::newRow("Shift+F10") << "shiftF10";
        QTest::newRow("OpenMenu") << "call";
    }
    void menuOpens() {
        QFETCH(QString, how);
        Window w(State::Playing);
        bool heldWhileOpen = false;
        int32_t tag = -1;
        MenuWatch watch([&](QMenu& menu) {
            tag = w.game.Tag;
            QTest::qWait(250);
            heldWhileOpen = w.Paused() && w.Covered() && w.game.Tag == tag;
            QTest::keyClick(&menu, Qt::Key_Escape);
        });
        if (how == "click") QTest::mouseClick(w.windowHandle(), Qt::RightButton, {}, {60, 150});
        if (how == "menu") Key(w, Qt::Key_Menu);
        if (how == "shiftF10") Key(w, Qt::Key_F10, Qt::ShiftModifier);
        if (how == "call") w.OpenMenu();
        QTRY_VERIFY(watch.opened());
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(heldWhileOpen);
        QVERIFY(!w.Paused());
        QVERIFY(!w.Covered());
        QTRY_VERIFY(w.game.Tag != tag);
    }

    // What the menu offers, and what a choice made with the keyboard does.
    void menuChoices_data() {
        QTest::addColumn<State>("state");
        QTest::addColumn<bool>("pausedBefore");
        QTest::addColumn<QString>("pauseEntry");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("pausedAfter");
        const QString running = "一時停止(&P)\tP", paused = "再開(&P)\tP",
                      idle = "一時停止(&P)\tP (disabled)";
        const QList<int> enter{Qt::Key_Return}, escape{Qt::Key_Escape};
        QTest::newRow("Enter pauses") << State::Playing << false << running << enter << true;
        QTest::newRow("P pauses") << State::Playing << false << running << QList<int>{Qt::Key_P}
                                  << true;
        QTest::newRow("Escape goes on") << State::Playing << false << running << escape << false;
        QTest::newRow("paused, Escape stays paused")
            << State::Playing << true << paused << escape << true;
        QTest::newRow("paused, Enter resumes")
            << State::Playing << true << paused << enter << false;
        QTest::newRow("ready, Enter chooses nothing")
            << State::Ready << false << idle << enter << false;
        QTest::newRow("ready, down to the controls")
            << State::Ready << false << idle << QList<int>{Qt::Key_Down, Qt::Key_Escape} << false;
    }
    void menuChoices() {
        QFETCH(State, state);
        QFETCH(bool, pausedBefore);
        QFETCH(QString, pauseEntry);
        QFETCH(QList<int>, keys);
        QFETCH(bool, pausedAfter);
        Window w(state);
        const QStringList entries = MenuEntries(pauseEntry, w);
        if (pausedBefore) w.SetPaused(true);
        QStringList shown;
        MenuWatch watch([&](QMenu& menu) {
            shown = EntriesOf(menu);
            for (int key : keys) QTest::keyClick(&menu, Qt::Key(key));
        });
        Key(w, Qt::Key_Menu);
        QVERIFY(watch.opened());
        QCOMPARE(shown, entries);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(w.Paused(), pausedAfter);
        QCOMPARE(w.Covered(), pausedAfter);
        QCOMPARE(w.Timer1.isActive(), !pausedAfter);
    }

    // The size chosen by the keys or in the menu takes effect at once and is
    // kept beside the table for the next run, which starts at that size; the
    // game goes on as it was.
    void sizeKept_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Ctrl+=") << "keys";
        QTest::newRow("the menu") << "menu";
    }
    void sizeKept() {
        QFETCH(QString, how);
        ScratchSettings settings;
        {
            Tmainform w(settings.file());
            SpeakJapanese(w);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            if (w.LargestWindowScale() < 2) QSKIP("the screen takes no larger size");
            w.game.FormKeyDown(VK_RETURN);
            QStringList shown;
            MenuWatch watch([&](QMenu& menu) {
                shown = EntriesOf(menu);
                QTest::keyClick(&menu, Qt::Key_2);
            });
            if (how == "keys")
                Key(w, Qt::Key_Equal, Qt::ControlModifier);
            else
                Key(w, Qt::Key_Menu);
            QTRY_COMPARE(w.WindowScale(), 2);
            QVERIFY(!w.Paused());
            if (how == "menu") QVERIFY(shown.contains("1倍(&1)\tCtrl+0 (checked)"));
            QFile file(settings.folder() + "/ini.ini");
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("[Options]\nsize=2\n"));
            w.close();
        }
        Tmainform again(settings.file());
        QCOMPARE(again.WindowScale(), 2);
        QCOMPARE(again.size(), QSize(240, 534));
    }

    // The sound switched off by M or the menu's check, with the game going
    // on, and on again likewise: each switch is kept beside the table, and
    // the next run starts with the sound as it was left.
    void soundKept_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("M") << "key";
        QTest::newRow("the menu") << "menu";
    }
    void soundKept() {
        QFETCH(QString, how);
        ScratchSettings settings;
        QFile file(settings.folder() + "/ini.ini");
        const auto kept = [&] {
            file.open(QIODevice::ReadOnly);
            const QByteArray bytes = file.readAll();
            file.close();
            return bytes;
        };
        const auto switchSound = [&](Tmainform& w, bool on) {
            QStringList shown;
            MenuWatch watch([&](QMenu& menu) {
                shown = EntriesOf(menu);
                QTest::keyClick(&menu, Qt::Key_M);
            });
            Key(w, how == "key" ? Qt::Key_M : Qt::Key_Menu);
            QTRY_COMPARE(w.SoundOn(), on);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QVERIFY(!w.Paused());
            if (how == "menu") QVERIFY(shown.contains(on ? "音(&M)\tM" : "音(&M)\tM (checked)"));
        };
        {
            Tmainform w(settings.file());
            SpeakJapanese(w);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(w.SoundOn());
            w.game.FormKeyDown(VK_RETURN);
            switchSound(w, false);
            QCOMPARE(kept(), QByteArray("[Options]\nsound=off\n"));
            w.close();
        }
        Tmainform again(settings.file());
        SpeakJapanese(again);
        QVERIFY(!again.SoundOn());
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        switchSound(again, true);
        QVERIFY2(kept().startsWith("[Options]\nsound=on\n[HiScore]\n"), kept().constData());
    }

    // The controls entry shows every key, the version and the home page; a
    // running game pauses for it and stays paused.
    void controlsAndVersion() {
        Window w(State::Playing);
        QString text;
        bool pausedWhileShown = false;
        QTimer poll;
        poll.callOnTimeout([&] {
            auto* box = w.findChild<TControlsBox*>();
            if (!box || !box->isVisible()) return;
            for (const QLabel* label : box->findChildren<QLabel*>()) text += label->text() + "\n";
            pausedWhileShown = w.Paused();
            box->accept();
        });
        poll.start(10);
        MenuWatch watch([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_H); });
        Key(w, Qt::Key_Menu);
        QTRY_VERIFY(!text.isEmpty());
        for (const char* part :
             {"Wispet " WISPET_VERSION, "Enter", "←, →", "↑", "↓", "P, Pause", "M", "Ctrl+N",
              "Ctrl+=, Ctrl++", "Ctrl+-", "Ctrl+0", "F1", "Menu, Shift+F10", "Ctrl+Q"})
            QVERIFY2(text.contains(part), part);
        QVERIFY(text.contains("<a href=\"" + HomePage().toString() + "\">"));
        QVERIFY(pausedWhileShown);
        QTRY_VERIFY(!w.findChild<TControlsBox*>());
        QVERIFY(w.Paused());
    }

    // Ctrl+N, or the menu's New game: in the ready state a game starts, as
    // Enter starts it; after a game the fresh board comes and a game starts.
    // During a game, running or paused, the game is held while the game
    // asks; kept, it goes on as it was; ended, it ends as the stack reaching
    // the top ends it, the game-over table shown, also from a pause.
    void newGame_data() {
        QTest::addColumn<State>("state");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("fromTheMenu");
        QTest::addColumn<bool>("yes");
        QTest::newRow("ready") << State::Ready << false << false << false;
        QTest::newRow("ready, from the menu") << State::Ready << false << true << false;
        QTest::newRow("after a game") << State::GameOver << false << false << false;
        QTest::newRow("running, kept") << State::Playing << false << false << false;
        QTest::newRow("running, ended") << State::Playing << false << false << true;
        QTest::newRow("running, ended from the menu") << State::Playing << false << true << true;
        QTest::newRow("paused, kept") << State::Playing << true << false << false;
        QTest::newRow("paused, ended") << State::Playing << true << false << true;
    }
    void newGame() {
        QFETCH(State, state);
        QFETCH(bool, paused);
        QFETCH(bool, fromTheMenu);
        QFETCH(bool, yes);
        Window w(state);
        w.game.HiScores.fill(1000000);  // no place in the table: no name dialog
        if (paused) w.SetPaused(true);
        QuestionWatch question(w, yes);
        MenuWatch menu([](QMenu& open) { QTest::keyClick(&open, Qt::Key_N); });
        if (fromTheMenu)
            Key(w, Qt::Key_Menu);
        else
            Key(w, Qt::Key_N, Qt::ControlModifier);
        if (state != State::Playing) {
            QVERIFY(!question.asked());
            QVERIFY(!w.game.Idle);  // a game runs
            QVERIFY(!w.game.labels.prompt && !w.game.labels.table);
            QTRY_VERIFY(w.game.Tag > 0);
            return;
        }
        QTRY_VERIFY(question.asked());
        QVERIFY(question.held());
        QCOMPARE(question.text(), QString("此ノ遊戯ヲ終エマスカ？\n点ハ表ニ入ル程ナラ残リマス。"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(w.game.Idle, yes);
        QCOMPARE(w.game.labels.gameOver, yes);
        QCOMPARE(w.Paused(), paused && !yes);
        if (!yes && !paused) QTRY_VERIFY(w.game.Tag > 0);
    }

    // Ended while paused inside a chain, the game lets the chain run to its
    // end and scores it, then ends; the score enters the table.
    void newGameInsideAChain() {
        Window w(State::Playing);
        Game& game = w.game;
        game.HiScores.fill(0);
        PairBeforeAChain(game);
        bool named = false;
        QTimer nameDialog;
        nameDialog.callOnTimeout([&] {
            if (w.Nameform().isVisible() && !named) {
                named = true;
                w.Nameform().done(QDialog::Accepted);
            }
        });
        nameDialog.start(10);
        QuestionWatch question(w, true);
        QTimer::singleShot(20, &w, [&] {
            QVERIFY(game.Resolving);
            Key(w, Qt::Key_P);
            Key(w, Qt::Key_N, Qt::ControlModifier);
        });
        Key(w, Qt::Key_Down);  // returns once the chain has run
        QVERIFY(question.asked());
        QVERIFY(game.Idle);
        QVERIFY(game.labels.gameOver);
        QCOMPARE(game.Score, 12 + 576);
        QVERIFY(named);
        QCOMPARE(game.HiScores[0], 12 + 576);
    }

    // Ctrl+Q closes the game as its cross does; F1 opens the list of controls.
    void ctrlQAndF1() {
        Window w(State::Playing);
        bool shown = false;
        QTimer poll;
        poll.callOnTimeout([&] {
            if (auto* box = w.findChild<TControlsBox*>(); box && box->isVisible()) {
                shown = w.Paused();
                box->accept();
            }
        });
        poll.start(10);
        Key(w, Qt::Key_F1);
        QVERIFY(shown);
        Key(w, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);  // not Ctrl alone
        QVERIFY(w.isVisible());
        Key(w, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!w.isVisible());
        QVERIFY(QFile::exists(QString::fromStdString(w.file())));
    }

    // The menu's close entry closes the game as its cross does, and a close
    // that comes while the menu is open, or a quit (a signal) while the list
    // of controls is, closes that too; the table is saved either way.
    void closing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("the menu's close entry") << "entry";
        QTest::newRow("a close while the menu is open") << "menu";
        QTest::newRow("a quit while the controls are shown") << "controls";
    }
    void closing() {
        QFETCH(QString, how);
        Window w(State::Playing);
        QTimer poll;
        poll.callOnTimeout([&] {
            if (how == "controls" && w.findChild<TControlsBox*>()) w.Quit();
        });
        poll.start(10);
        MenuWatch watch([&](QMenu& menu) {
            if (how == "entry") QTest::keyClick(&menu, Qt::Key_C);
            if (how == "menu") w.close();
            if (how == "controls") QTest::keyClick(&menu, Qt::Key_H);
        });
        Key(w, Qt::Key_Menu);
        QTRY_VERIFY(!w.isVisible());
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_VERIFY(!w.findChild<TControlsBox*>());
        QVERIFY(QFile::exists(QString::fromStdString(w.file())));
    }
};

QTEST_MAIN(TestWindowPause)
#include "test_window_pause.moc"
