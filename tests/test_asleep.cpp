// The real game asleep: paused in silence, by P, by its menu or minimised,
// no thread of it wakes, with SDL's dummy sound driver, whose thread would
// otherwise wake for every buffer; in the ready state only the ticks wake it.
// The wakeups are counted loosely, with room for a busy machine: the figures
// are the benchmark's.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "support/game_copy.h"

namespace {

// The times each thread of the process was put on a processor, by thread.
QMap<QString, qint64> Wakeups(qint64 pid) {
    QMap<QString, qint64> wakeups;
    const QDir tasks(QString("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(task + "/schedstat"));
        QFile comm(tasks.filePath(task + "/comm"));
        if (!schedstat.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly)) continue;
        const QString name = QString::fromLocal8Bit(comm.readAll()).trimmed() + " " + task;
        wakeups[name] = schedstat.readAll().split(' ').value(2).trimmed().toLongLong();
    }
    return wakeups;
}

// Wakeups a second over `ms`, by thread, of the threads that woke at all.
QMap<QString, double> WakeupsOver(qint64 pid, int ms, double& all) {
    const QMap<QString, qint64> before = Wakeups(pid);
    QTest::qWait(ms);
    const QMap<QString, qint64> after = Wakeups(pid);
    QMap<QString, double> woke;
    all = 0;
    for (auto thread = after.begin(); thread != after.end(); ++thread) {
        const qint64 count = thread.value() - before.value(thread.key(), 0);
        if (count == 0) continue;
        woke[thread.key()] = count * 1000.0 / ms;
        all += woke[thread.key()];
    }
    return woke;
}

QString Text(const QMap<QString, double>& woke) {
    QStringList text;
    for (auto thread = woke.begin(); thread != woke.end(); ++thread)
        text << QString("%1 %2/s").arg(thread.key()).arg(thread.value(), 0, 'f', 1);
    return text.join(", ");
}

}  // namespace

class TestAsleep : public QObject {
    Q_OBJECT

  private slots:
    void paused_data() {
        QTest::addColumn<QStringList>("pause");  // keys that pause the game
        QTest::addColumn<bool>("openbox");
        QTest::newRow("by P") << QStringList{"p"} << false;
        QTest::newRow("by the menu") << QStringList{"Menu"} << false;
        QTest::newRow("minimised") << QStringList{} << true;
    }
    void paused() {
        QFETCH(QStringList, pause);
        QFETCH(bool, openbox);
        PrivateDisplay x({.windowManager = openbox});
        QVERIFY2(!x.name().isEmpty(), qPrintable("no Xvfb or openbox: " + x.errors()));
        QTemporaryDir folder;
        GameCopy game(folder.path(), x.name());
        game.SetEnv("SDL_AUDIODRIVER", "dummy");
        QVERIFY(game.Start());
        const qint64 pid = game.processId();
        // The start cue heard, and a second of silence after it.
        QTest::qWait(2500);
        double all = 0;
        const QMap<QString, double> ready = WakeupsOver(pid, 2000, all);
        QVERIFY2(all < 20, qPrintable("in the ready state: " + Text(ready)));

        game.Keys(game.mainWindow(), {"Return"});
        QTest::qWait(300);
        if (pause.isEmpty())
            game.Xdotool({"windowminimize", "--sync", game.mainWindow()});
        else
            game.Keys(game.mainWindow(), pause);
        QTest::qWait(1500);  // what the start of the game sounded has ended
        const QMap<QString, double> paused = WakeupsOver(pid, 3000, all);
        QVERIFY2(all < 1, qPrintable("paused: " + Text(paused)));
        QVERIFY(game.Signal(SIGTERM));
        QCOMPARE(game.WaitForExit(), 0);
    }
};

QTEST_MAIN(TestAsleep)
#include "test_asleep.moc"
