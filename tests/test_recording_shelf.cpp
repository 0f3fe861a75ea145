// The recordings of the table are kept with their entries: one moves down
// with its entry, goes when it leaves the table, two equal entries keep
// their own, and a recording whose entry is not in the file is not kept.
#include <QTemporaryDir>
#include <QtTest>

#include "records/recordings/recording_shelf.h"
#include "records/recordings/recordings_place.h"
#include "records/settings/hiscore.h"

namespace {

WaitingRecording Made(const std::string& name, int32_t score, int64_t ended) {
    Recording r;
    r.name = name;
    r.score = score;
    r.endedUtcMs = ended;
    for (auto& row : r.well) row = "......";
    return {RecordingText(r, "test"), name, score, ended};
}

// Puts the table, "name:score" entries from the top, into the file as it stands.
void SaveTable(const std::string& file, const QStringList& entries) {
    TIniFile(file).Update([&](std::string& text) {
        for (int i = 0; i < HiScoreEntries; ++i) {
            const QString entry = entries.value(i, "Foo:0");
            SetIniValue(text, HiScoreSection, "name" + std::to_string(i),
                        entry.section(':', 0, 0).toStdString());
            SetIniValue(text, HiScoreSection, "score" + std::to_string(i),
                        entry.section(':', 1).toStdString());
        }
    });
}

// What each place keeps: the end time of its recording's game, or 0.
QList<qint64> Kept(const RecordingShelf& shelf) {
    QList<qint64> kept;
    for (const auto& entry : shelf.AssignToTheFile())
        kept << (entry ? QDateTime::fromString(
                             QString::fromStdString(entry->header.ended).section(' ', 0, 0),
                             Qt::ISODateWithMs)
                             .toMSecsSinceEpoch()
                       : 0);
    return kept;
}

}  // namespace

class TestRecordingShelf : public QObject {
    Q_OBJECT

  private slots:
    void keptWithTheirEntries_data() {
        QTest::addColumn<QStringList>("before");  // the table when the recordings are kept
        QTest::addColumn<QStringList>("after");   // then the table in the file changes
        QTest::addColumn<QList<qint64>>("kept");  // what each place keeps then
        // Recordings made: A 300 at 1000, B 200 at 2000, A 300 at 3000 (in ms).
        QTest::newRow("each with its entry")
            << QStringList{"A:300", "A:300", "B:200"} << QStringList{"A:300", "A:300", "B:200"}
            << QList<qint64>{3000, 1000, 2000, 0, 0, 0};
        QTest::newRow("moved down with its entry")
            << QStringList{"A:300", "A:300", "B:200"}
            << QStringList{"C:900", "A:300", "A:300", "B:200"}
            << QList<qint64>{0, 3000, 1000, 2000, 0, 0};
        QTest::newRow("gone when its entry leaves")
            << QStringList{"A:300", "A:300", "B:200"}
            << QStringList{"C:900", "C:900", "C:900", "C:900", "C:900", "A:300"}
            << QList<qint64>{0, 0, 0, 0, 0, 3000};
        QTest::newRow("not kept when its entry never came")
            << QStringList{"A:300", "B:200"} << QStringList{"A:300", "B:200"}
            << QList<qint64>{3000, 2000, 0, 0, 0, 0};
    }
    void keptWithTheirEntries() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QList<qint64>, kept);
        QTemporaryDir dir;
        const std::string ini = dir.filePath("ini.ini").toStdString();
        RecordingShelf shelf(RecordingsFolderBeside(ini), ini);
        SaveTable(ini, before);
        std::vector<WaitingRecording> waiting{Made("A", 300, 1000), Made("B", 200, 2000),
                                              Made("A", 300, 3000)};
        QVERIFY(shelf.Keep(waiting).empty());
        QVERIFY(waiting.empty());
        SaveTable(ini, after);
        waiting.clear();
        QVERIFY(shelf.Keep(waiting).empty());
        QCOMPARE(Kept(shelf), kept);
        const int files = int(std::count_if(kept.begin(), kept.end(), [](qint64 t) { return t; }));
        QCOMPARE(QDir(dir.filePath("recordings")).entryList(QDir::Files).size(), files);
    }

    // A folder that cannot be written keeps the recording waiting, and says why.
    void unwritableFolderKeepsItWaiting() {
        QTemporaryDir dir;
        const std::string ini = dir.filePath("ini.ini").toStdString();
        SaveTable(ini, {"A:300"});
        QVERIFY(
            QFile(dir.filePath("recordings")).open(QIODevice::WriteOnly));  // a file in its place
        RecordingShelf shelf(RecordingsFolderBeside(ini), ini);
        std::vector<WaitingRecording> waiting{Made("A", 300, 1000)};
        const std::vector<std::string> failures = shelf.Keep(waiting);
        QCOMPARE(failures.size(), size_t{1});
        QCOMPARE(waiting.size(), size_t{1});
    }

    // Where they are kept: beside the program's own ini.ini, or in the data folder.
    void place_data() {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("folder");
        QTest::newRow("beside the program") << true << "/d"
                                            << "/p/recordings";
        QTest::newRow("XDG_DATA_HOME") << false << "/d"
                                       << "/d/wispet/recordings";
        QTest::newRow("~/.local/share") << false << ""
                                        << "/h/.local/share/wispet/recordings";
        QTest::newRow("a relative XDG_DATA_HOME") << false << "d"
                                                  << "/h/.local/share/wispet/recordings";
    }
    void place() {
        QFETCH(bool, beside);
        QFETCH(QString, dataHome);
        QFETCH(QString, folder);
        const ProgramFolder program{"/p", beside, false};
        const QByteArray data = dataHome.toUtf8();
        QCOMPARE(QString::fromStdString(ChooseRecordingsFolder(
                     program, dataHome.isEmpty() ? nullptr : data.data(), "/h")),
                 folder);
    }
};

QTEST_GUILESS_MAIN(TestRecordingShelf)
#include "test_recording_shelf.moc"
