// Closing the real main window while a chain resolution lets messages run.
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <thread>

#include "app/startup/quit_signals.h"
#include "app/u1.h"
#include "support/scratch_mainform.h"

class TestShutdown : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void closeDuringChain_data();
    void closeDuringChain();
    void sessionEndShowsNoBox();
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

    ScratchMainform w;
    QuitSignals quitSignals([&] { w.close(); });
    QVERIFY(w.Shown());

    // The next step lands a pair that completes a group of three; the chain
    // behind it takes a second group of four.
    Game& game = w.game;
    LayChain(game);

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
    QVERIFY(QFile::exists(QString::fromStdString(w.file())));  // the close saved the table
}

// The session's end comes as the application's quit event. The close it
// makes fails to save, but shows no box: once the program is told to end,
// nothing on the screen holds the end up, and the reason goes to standard
// error. (Last: from then on no box opens in this process.)
void TestShutdown::sessionEndShowsNoBox() {
    ScratchSettings scores;
    QVERIFY(QDir(scores.folder()).mkdir("ini.ini"));  // no save can replace a folder
    Tmainform w(scores.file());
    QuitSignals quitSignals([&] { w.Quit(); });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    int boxes = 0;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                ++boxes;
                box->done(QMessageBox::Ok);  // so that a failure cannot hang
            }
    });
    watch.start(10);
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
    QTRY_VERIFY(!w.isVisible());
    QVERIFY(!w.Timer1.isActive());
    QCOMPARE(boxes, 0);
}

QTEST_MAIN(TestShutdown)
#include "test_shutdown.moc"
