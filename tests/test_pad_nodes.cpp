// The controllers' wakeups through their event nodes, with a pipe standing
// in for a node: what is written wakes the game and is all read, so that
// nothing wakes it again until more comes; a node that ends is let go; the
// folder of the nodes tells of a node made or removed.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QtTest>

#include "app/input/pad_nodes.h"

namespace {

// Whether anything is left to read on `fd`.
bool Readable(int fd) {
    pollfd wait{fd, POLLIN, 0};
    return ::poll(&wait, 1, 0) > 0 && (wait.revents & POLLIN);
}

}  // namespace

class TestPadNodes : public QObject {
    Q_OBJECT

  private slots:
    void wokenAndDrained() {
        QTemporaryDir dir;
        const QString node = dir.filePath("event7");
        QCOMPARE(::mkfifo(QFile::encodeName(node).constData(), 0600), 0);
        int wakes = 0, folders = 0;
        PadNodes nodes([&] { ++wakes; }, [&] { ++folders; });
        QVERIFY(nodes.Watch(7, node));  // opened for reading, before any writer
        const int writer = ::open(QFile::encodeName(node).constData(), O_WRONLY | O_NONBLOCK);
        QVERIFY(writer >= 0);
        const int reader = ::open(QFile::encodeName(node).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);  // a second reader sees what the watch left unread
        QVERIFY(nodes.Watched(7));

        QTest::qWait(200);
        QCOMPARE(wakes, 0);  // untouched, it costs nothing

        // Three events of an input node's size in one go, and more than a read takes.
        const QByteArray events(3 * 24, 'e'), many(10000, 'm');
        for (const QByteArray& bytes : {events, many}) {
            const int before = wakes;
            QCOMPARE(::write(writer, bytes.constData(), bytes.size()), bytes.size());
            QTRY_VERIFY(wakes > before);
            QTest::qWait(100);
            QCOMPARE(wakes, before + 1);  // all of it read at the first wake
            QVERIFY(!Readable(reader));
        }

        // The node ends, as when the controller is pulled out: one wake, then none.
        const int before = wakes;
        ::close(writer);
        QTRY_VERIFY(!nodes.Watched(7));
        QTest::qWait(100);
        QCOMPARE(wakes, before + 1);
        ::close(reader);
        nodes.Forget(7);
        QCOMPARE(folders, 0);
    }

    void forgottenInItsOwnWake() {
        QTemporaryDir dir;
        const QString node = dir.filePath("event3");
        QCOMPARE(::mkfifo(QFile::encodeName(node).constData(), 0600), 0);
        int wakes = 0;
        PadNodes* nodes = nullptr;
        PadNodes watching([&] { ++wakes, nodes->Forget(3); }, [] {});
        nodes = &watching;
        QVERIFY(watching.Watch(3, node));
        const int writer = ::open(QFile::encodeName(node).constData(), O_WRONLY | O_NONBLOCK);
        // Kept open, so that the pipe still has a reader once the watch has let it go.
        const int reader = ::open(QFile::encodeName(node).constData(), O_RDONLY | O_NONBLOCK);
        QCOMPARE(::write(writer, "x", 1), 1);
        QTRY_COMPARE(wakes, 1);
        QVERIFY(!watching.Watched(3));
        QCOMPARE(::write(writer, "y", 1), 1);
        QTest::qWait(100);
        QCOMPARE(wakes, 1);
        ::close(writer);
        ::close(reader);
    }

    void missing() {
        PadNodes nodes([] {}, [] {});
        QVERIFY(!nodes.Watch(1, "/nonexistent/event1"));
        QVERIFY(!nodes.Watched(1));
        QVERIFY(!nodes.WatchFolder("/nonexistent"));
    }

    void folder() {
        QTemporaryDir dir;
        int folders = 0;
        PadNodes nodes([] {}, [&] { ++folders; });
        QVERIFY(nodes.WatchFolder(dir.path()));
        QTest::qWait(100);
        QCOMPARE(folders, 0);
        QFile made(dir.filePath("event9"));
        QVERIFY(made.open(QIODevice::WriteOnly));
        made.close();
        QTRY_VERIFY(folders > 0);
        const int afterMade = folders;
        QVERIFY(made.remove());
        QTRY_VERIFY(folders > afterMade);
    }
};

QTEST_GUILESS_MAIN(TestPadNodes)
#include "test_pad_nodes.moc"
