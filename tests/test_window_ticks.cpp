// The real window's timer: ticks run nested inside what a tick itself
// started, a chain resolution or the name dialog.
#include <QApplication>
#include <QtTest>

#include "app/u1.h"
#include "records/name.h"
#include "support/scratch_mainform.h"
#include "support/window_play.h"

class TestWindowTicks : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // A landing that clears the last blocks of the well, started by a tick:
    // a nested tick ends the game while the chain still runs, and the outer
    // tick then counts the landing and raises the floor, in the game-over state.
    void wellEmptiedMidChain() {
        ScratchMainform w;
        QVERIFY(w.Shown());
        Game& game = w.game;
        ClearWell(game);
        game.board.set(3, 12, 1);
        game.PieceA = {48, 173, 1, true};  // lands on (3, 12) at the next tick
        game.PieceB = {48, 157, 1, true};  // and on PieceA: three of colour 1
        game.LandingCount = game.RiseThreshold;
        game.HiScores.fill(1000);  // no place in the table: no name dialog
        game.Idle = false;

        QTRY_VERIFY_WITH_TIMEOUT(!game.Resolving && game.labels.table, 5000);
        QVERIFY(game.Idle);
        QCOMPARE(game.Score, 12);
        QCOMPARE(game.CountBlocks(), 6);  // the stone row of the outer tick's rise
    }

    // A top-out at a tick opens the name dialog inside that tick; the
    // difficulty clock keeps running while the dialog is up.
    void clockRunsDuringTheNameDialog() {
        ScratchMainform w;  // the default table, so the game's score earns a place
        TNameform& nameform = w.Nameform();
        QVERIFY(w.Shown());
        Game& game = w.game;
        for (int r = 0; r <= 12; ++r) game.board.set(3, r, Stone);
        game.FormKeyDown(VK_RETURN);  // the fresh pair tops out at its first step

        int tagAtOpen = -1;
        bool ticked = false;
        QElapsedTimer waiting;
        waiting.start();
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (!nameform.isVisible()) return;
            if (tagAtOpen < 0) tagAtOpen = game.Tag;
            ticked = game.Tag >= tagAtOpen + 3;
            if (ticked || waiting.elapsed() > 3000) nameform.accept();
        });
        watch.start(20);

        QTRY_VERIFY_WITH_TIMEOUT(game.labels.table, 5000);
        QVERIFY2(ticked, "no tick ran while the name dialog was open");
    }
};

QTEST_MAIN(TestWindowTicks)
#include "test_window_ticks.moc"
