// The deadline of the process's end: a process held up at its end, as Qt's
// Wayland platform can hold up the game's, still ends, with its own status;
// one that ends by itself is not kept waiting. The processes are this
// program started again, a thread for the deadline beside the main one as
// in the game.
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>
#include <cstring>

#include "app/startup/exit_deadline.h"

namespace {

constexpr int DeadlineStatus = 7;

// `this-program --end-after MS held|ends`: ends with 3 by itself.
int EndAfter(int deadlineMs, bool heldUp) {
    EndProcessAfter(std::chrono::milliseconds(deadlineMs), DeadlineStatus);
    if (heldUp)
        for (;;) pause();  // a wait that nothing ends
    return 3;
}

}  // namespace

class TestExitDeadline : public QObject {
    Q_OBJECT

  private slots:
    void processEnds_data() {
        QTest::addColumn<bool>("heldUp");
        QTest::addColumn<int>("deadlineMs");
        QTest::addColumn<int>("status");
        QTest::newRow("held up past the deadline") << true << 200 << DeadlineStatus;
        QTest::newRow("ending by itself first") << false << 5000 << 3;
    }
    void processEnds() {
        QFETCH(bool, heldUp);
        QFETCH(int, deadlineMs);
        QFETCH(int, status);
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        process.start(QCoreApplication::applicationFilePath(),
                      {"--end-after", QString::number(deadlineMs), heldUp ? "held" : "ends"});
        QVERIFY(process.waitForStarted());
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
            QFAIL("the process was still there after 10 s");
        }
        const qint64 took = clock.elapsed();
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), status);
        if (heldUp)
            QVERIFY2(took >= deadlineMs, qPrintable(QString::number(took)));
        else
            QVERIFY2(took < deadlineMs, qPrintable(QString::number(took)));
    }
};

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--end-after") == 0)
        return EndAfter(std::atoi(argv[2]), std::strcmp(argv[3], "held") == 0);
    QCoreApplication app(argc, argv);
    TestExitDeadline test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_exit_deadline.moc"
