// Closing the real main window while a chain resolution lets messages run.
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <thread>

#include "app/quit_signals.h"
#include "app/u1.h"

class TestShutdown : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void closeDuringChain_data();
    void closeDuringChain();
};

void TestShutdown::closeDuringChain_data() {
    QTest::addColumn<bool>("drop");
    QTest::addColumn<bool>("bySignal");
    QTest::newRow("tick") << false << false;
    QTest::newRow("drop") << true << false;
    QTest::newRow("SIGTERM during the landing's pause") << false << true;
}

void TestShutdown::closeDuringChain() {
    QFETCH(bool, drop);
    QFETCH(bool, bySignal);

    QTemporaryDir scores;
    Tmainform w(scores.filePath("ini.ini").toStdString());
    QuitSignals quitSignals([&] { w.close(); });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // The next step lands a pair that completes a group of three; the chain
    // behind it takes a second group of four.
    Game& game = w.game;
    for (int r = Board::FirstRow; r <= Board::BottomVisibleRow; ++r)
        for (int c = 0; c < Board::Columns; ++c) game.board.set(c, r, Empty);
    const int32_t row11[] = {1, 1, Empty, Empty, Empty, Empty};
    const int32_t row12[] = {0, 0, Empty, 1, Empty, Stone};
    for (int c = 0; c < Board::Columns; ++c) {
        game.board.set(c, 11, row11[c]);
        game.board.set(c, 12, row12[c]);
    }
    game.PieceA = {32, 188, 0, true};
    game.PieceB = {32, 173, 1, true};
    game.Idle = false;

    // Due while the landing pauses; the only points where it can be handled
    // before the call returns are inside the resolution. The signal comes
    // from another thread while this one sleeps.
    std::thread sender;
    if (bySignal)
        sender = std::thread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ::kill(::getpid(), SIGTERM);
        });
    else
        QTimer::singleShot(5, &w, &QWidget::close);
    if (drop)
        game.FormKeyDown(VK_DOWN);
    else
        game.Timer1Timer();

    if (sender.joinable()) sender.join();
    QVERIFY(game.Closing);
    QVERIFY(!w.isVisible());
    QVERIFY(!w.Timer1.isActive());
    QVERIFY(!game.WorkList);
    QVERIFY(!game.PieceA.Falling && !game.PieceB.Falling);
    QVERIFY(QFile::exists(scores.filePath("ini.ini")));  // the close saved the table
}

QTEST_MAIN(TestShutdown)
#include "test_shutdown.moc"
