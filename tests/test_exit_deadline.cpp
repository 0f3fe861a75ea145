// The deadline of the process's end: a process held up at its end, as Qt's
// Wayland platform can hold up the game's, still ends, with its own status;
// one that ends by itself is not kept waiting.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QtTest>
#include <cstdlib>

#include "app/startup/exit_deadline.h"

class TestExitDeadline : public QObject {
    Q_OBJECT

  private slots:
    void processEnds_data() {
        QTest::addColumn<bool>("heldUp");
        QTest::addColumn<int>("deadlineMs");
        QTest::addColumn<int>("status");
        QTest::newRow("held up past the deadline") << true << 200 << 7;
        QTest::newRow("ending by itself first") << false << 5000 << 3;
    }
    void processEnds() {
        QFETCH(bool, heldUp);
        QFETCH(int, deadlineMs);
        QFETCH(int, status);
        QElapsedTimer clock;
        clock.start();
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            EndProcessAfter(std::chrono::milliseconds(deadlineMs), status);
            if (heldUp)
                for (;;) pause();  // a wait that nothing ends
            std::exit(3);
        }
        int waitStatus = 0;
        if (!QTest::qWaitFor([&] { return waitpid(child, &waitStatus, WNOHANG) == child; },
                             10000)) {
            kill(child, SIGKILL);
            waitpid(child, &waitStatus, 0);
            QFAIL("the process was still there after 10 s");
        }
        const qint64 took = clock.elapsed();
        QVERIFY2(WIFEXITED(waitStatus), qPrintable(QString::number(waitStatus)));
        QCOMPARE(WEXITSTATUS(waitStatus), status);
        if (heldUp)
            QVERIFY2(took >= deadlineMs, qPrintable(QString::number(took)));
        else
            QVERIFY2(took < deadlineMs, qPrintable(QString::number(took)));
    }
};

QTEST_GUILESS_MAIN(TestExitDeadline)
#include "test_exit_deadline.moc"
