// A recording that cannot be written when its score enters the table: the
// box says it is tried again when the game closes, and once its folder can
// be written by then, the close keeps it with its entry.
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include "app/kept_table.h"
#include "support/fake_host.h"
#include "support/full_disk.h"

namespace {

// The rules on a host whose table is kept as the window keeps it.
struct KeptHost : FakeHost {
    KeptTable* kept = nullptr;
    void HighScoresChanged() override { kept->Changed(); }
};

}  // namespace

class TestKeptRecordings : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void triedAgainAtTheClose_data() {
        QTest::addColumn<bool>("fullDisk");  // or a file where the folder goes
        QTest::newRow("a full disk that gets room") << true;
        QTest::newRow("a file in the folder's place, taken away") << false;
    }
    void triedAgainAtTheClose() {
        QFETCH(bool, fullDisk);
        QTemporaryDir scratch;
        const QString folder = scratch.filePath("recordings");
        const QString blocker = fullDisk ? folder + "/filler" : folder;
        std::optional<FullDisk> disk;
        if (fullDisk) {
            if (geteuid() != 0) QSKIP("mounting a small tmpfs needs root (CI runs as root)");
            QVERIFY2(disk.emplace(folder).mounted(), "no tmpfs could be mounted");
        } else {
            QVERIFY(QFile(blocker).open(QIODevice::WriteOnly));
        }

        // Every box is read and closed as it opens.
        QStringList boxes;
        QTimer reader;
        reader.callOnTimeout([&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        reader.start(20);

        KeptHost host;
        Game game(host);
        const std::string ini = scratch.filePath("ini.ini").toStdString();
        KeptTable kept(ini, folder.toStdString(), game, nullptr);
        host.kept = &kept;
        game.Start([&](HiScoreNames&, HiScoreValues&) { kept.Load(""); });
        game.FormKeyDown(VK_RETURN);
        game.EndEarly();  // 0 points: first place in a fresh table
        QCOMPARE(game.HiNames[0], std::string("Foo"));
        QTRY_COMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].contains("It will be tried again when the game closes"),
                 qPrintable(boxes[0]));

        QVERIFY(QFile::remove(blocker));
        game.Close();
        kept.SaveAtClose();
        QCOMPARE(boxes.size(), 1);  // no other box: written this time
        const QStringList recordings = QDir(folder).entryList({"*.replay"}, QDir::Files);
        QCOMPARE(recordings.size(), 1);
        QCOMPARE(kept.Recordings()[0]->path, (folder + "/" + recordings[0]).toStdString());
    }
};

QTEST_MAIN(TestKeptRecordings)
#include "test_kept_recordings.moc"
