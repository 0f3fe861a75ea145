// The high-score table in its settings file: the twelve keys, and a file
// shared by copies of the game that save while the others play.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "records/settings/hiscore.h"
#include "support/file_bytes.h"

Q_DECLARE_METATYPE(HiScoreNames)
Q_DECLARE_METATYPE(HiScoreValues)

namespace {

// One table given as "name:score" six times, blank-separated.
struct Table {
    HiScoreNames names;
    HiScoreValues scores{};
};

Table Parse(const char* text) {
    Table t;
    const QStringList entries = QString::fromUtf8(text).split(' ');
    for (int i = 0; i < HiScoreEntries; ++i) {
        const QStringList parts = entries.value(i).split(':');
        t.names[i] = parts.value(0).toStdString();
        t.scores[i] = parts.value(1).toInt();
    }
    return t;
}

QByteArray FileOf(const Table& t) {
    QByteArray text = "[HiScore]\n";
    for (int i = 0; i < HiScoreEntries; ++i)
        text += "name" + QByteArray::number(i) + "=" + QByteArray::fromStdString(t.names[i]) +
                "\nscore" + QByteArray::number(i) + "=" + QByteArray::number(t.scores[i]) + "\n";
    return text;
}

const char* const Defaults = "Foo:0 Foo:0 Foo:0 Foo:0 Foo:0 Foo:0";

}  // namespace

class TestHiScoreFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path_;

    Table LoadTable(HiScoreFile& file) {
        Table t;
        file.Load(t.names, t.scores);
        return t;
    }

  private slots:
    void init() {
        QVERIFY(dir_.isValid());
        path_ = dir_.filePath("ini.ini");
        QFile::remove(path_);
    }

    void saveWritesTheTwelveKeysInOrder() {
        HiScoreFile file(path_.toStdString());
        Table t = LoadTable(file);
        t.names = {"AAA", "", "Abcdef", "名", "E", "F"};
        t.scores = {500, 400, -3, 0, 2, 1};
        file.Save(t.names, t.scores);
        QCOMPARE(FileBytes(path_), QByteArray("[HiScore]\n"
                                              "name0=AAA\nscore0=500\n"
                                              "name1=\nscore1=400\n"
                                              "name2=Abcdef\nscore2=-3\n"
                                              "name3=名\nscore3=0\n"
                                              "name4=E\nscore4=2\n"
                                              "name5=F\nscore5=1\n"));
        HiScoreFile again(path_.toStdString());
        const Table read = LoadTable(again);
        QCOMPARE(read.names, t.names);
        QCOMPARE(read.scores, t.scores);
    }

    void loadHandEditedTable() {
        WriteFileBytes(path_, "[hiscore]\r\nname0=Bob\r\nscore0=0x1F\r\nSCORE1=lots\r\nname2=\r\n");
        HiScoreFile file(path_.toStdString());
        Table t = LoadTable(file);
        QCOMPARE(t.names, (HiScoreNames{"Bob", "Foo", "", "Foo", "Foo", "Foo"}));
        QCOMPARE(t.scores, (HiScoreValues{31, 0, 0, 0, 0, 0}));
        // Written back as read, in decimal, CRLF kept.
        file.Save(t.names, t.scores);
        QVERIFY(FileBytes(path_).startsWith(
            "[hiscore]\r\nname0=Bob\r\nscore0=31\r\nSCORE1=0\r\nname2=\r\nname1=Foo\r\n"));
        QCOMPARE(t.names, (HiScoreNames{"Bob", "Foo", "", "Foo", "Foo", "Foo"}));
    }

    void saveMakesTheFolder() {
        const QString nested = dir_.filePath("config/wispet/ini.ini");
        HiScoreFile file(nested.toStdString());
        Table t = Parse("A:6 B:5 C:4 D:3 E:2 F:1");
        file.Save(t.names, t.scores);
        QVERIFY(FileBytes(nested).startsWith("[HiScore]\nname0=A\nscore0=6\n"));
    }

    // This copy read `atLoad` (or found no file), has `ours` now; another copy
    // has saved `inFile` meanwhile (or nothing). The save keeps both copies'
    // entries, placed as a new score is placed.
    void saveTakesInWhatAnotherCopySaved_data() {
        QTest::addColumn<QByteArray>("atLoad");  // null: no file at start
        QTest::addColumn<QByteArray>("inFile");  // null: no file at the save
        QTest::addColumn<QByteArray>("ours");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray none;
        QTest::newRow("no other copy")
            << none << none << QByteArray("A:100 Foo:0 Foo:0 Foo:0 Foo:0 Foo:0")
            << QByteArray("A:100 Foo:0 Foo:0 Foo:0 Foo:0 Foo:0");
        QTest::newRow("both scored on a first run")
            << none << QByteArray("B:50 Foo:0 Foo:0 Foo:0 Foo:0 Foo:0")
            << QByteArray("A:100 Foo:0 Foo:0 Foo:0 Foo:0 Foo:0")
            << QByteArray("A:100 B:50 Foo:0 Foo:0 Foo:0 Foo:0");
        QTest::newRow("a zero entered here is not pushed out by the defaults")
            << none << QByteArray("B:50 Foo:0 Foo:0 Foo:0 Foo:0 Foo:0")
            << QByteArray("A:0 Foo:0 Foo:0 Foo:0 Foo:0 Foo:0")
            << QByteArray("B:50 A:0 Foo:0 Foo:0 Foo:0 Foo:0");
        QTest::newRow("equal scores: the other copy's go above, in their own order")
            << QByteArray(Defaults) << QByteArray("X:70 Y:70 Foo:0 Foo:0 Foo:0 Foo:0")
            << QByteArray("A:70 Foo:0 Foo:0 Foo:0 Foo:0 Foo:0")
            << QByteArray("X:70 Y:70 A:70 Foo:0 Foo:0 Foo:0");
        QTest::newRow("an entry this copy pushed out stays out")
            << QByteArray("P:60 Q:50 R:40 S:30 T:20 U:10")
            << QByteArray("P:60 Q:50 R:40 S:30 T:20 U:10")
            << QByteArray("A:99 P:60 Q:50 R:40 S:30 T:20")
            << QByteArray("A:99 P:60 Q:50 R:40 S:30 T:20");
        QTest::newRow("only places the other copy earned")
            << QByteArray("P:60 Q:50 R:40 S:30 T:20 U:10")
            << QByteArray("P:60 B:55 Q:50 R:40 S:30 T:20")
            << QByteArray("A:99 P:60 Q:50 R:40 S:30 T:20")
            << QByteArray("A:99 P:60 B:55 Q:50 R:40 S:30");
        QTest::newRow("the file deleted meanwhile: nothing to take in")
            << QByteArray("P:60 Q:50 R:40 S:30 T:20 U:10") << none
            << QByteArray("P:60 Q:50 R:40 S:30 T:20 U:10")
            << QByteArray("P:60 Q:50 R:40 S:30 T:20 U:10");
        QTest::newRow("a score of the other copy that earns no place here")
            << QByteArray("P:60 Q:50 R:40 S:30 T:20 U:10")
            << QByteArray("P:60 Q:50 R:40 S:30 T:20 B:15")
            << QByteArray("A:99 B:98 P:60 Q:50 R:40 S:30")
            << QByteArray("A:99 B:98 P:60 Q:50 R:40 S:30");
    }
    void saveTakesInWhatAnotherCopySaved() {
        QFETCH(QByteArray, atLoad);
        QFETCH(QByteArray, inFile);
        QFETCH(QByteArray, ours);
        QFETCH(QByteArray, expected);
        if (!atLoad.isNull()) WriteFileBytes(path_, FileOf(Parse(atLoad)));
        HiScoreFile file(path_.toStdString());
        Table t = LoadTable(file);
        QFile::remove(path_);
        if (!inFile.isNull()) WriteFileBytes(path_, FileOf(Parse(inFile)));

        t = Parse(ours);
        file.Save(t.names, t.scores);
        const Table want = Parse(expected);
        QCOMPARE(t.names, want.names);
        QCOMPARE(t.scores, want.scores);
        QCOMPARE(FileBytes(path_), FileOf(want));

        // What this copy wrote is known now: saving again takes in nothing more.
        file.Save(t.names, t.scores);
        QCOMPARE(FileBytes(path_), FileOf(want));
    }

    // A name the file cannot hold as it stands (a line break in it) is
    // written as the file holds it, and the table takes that form too, so
    // later saves know it for this copy's own entry and add no copies of it.
    void aNameTheFileCannotHoldIsNotTakenForAnotherCopys() {
        HiScoreFile file(path_.toStdString());
        Table t = LoadTable(file);
        t.names[0] = "a\nb";
        t.scores[0] = 100;
        for (int save = 0; save < 4; ++save) file.Save(t.names, t.scores);
        QCOMPARE(t.names, (HiScoreNames{"a b", "Foo", "Foo", "Foo", "Foo", "Foo"}));
        QCOMPARE(t.scores, (HiScoreValues{100, 0, 0, 0, 0, 0}));
        QCOMPARE(FileBytes(path_).count("=a b\n"), 1);
    }

    // A failed save changes neither the table nor what the next save takes in.
    void failedSaveKeepsTheTable() {
        if (geteuid() == 0) QSKIP("root writes into read-only folders");
        HiScoreFile file(path_.toStdString());
        Table t = LoadTable(file);
        WriteFileBytes(path_, FileOf(Parse("B:50 Foo:0 Foo:0 Foo:0 Foo:0 Foo:0")));
        t = Parse("A:100 Foo:0 Foo:0 Foo:0 Foo:0 Foo:0");
        QVERIFY(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY_THROWS_EXCEPTION(IniWriteError, file.Save(t.names, t.scores));
        QVERIFY(QFile::setPermissions(dir_.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(t.names, Parse("A:100 Foo:0 Foo:0 Foo:0 Foo:0 Foo:0").names);
        file.Save(t.names, t.scores);
        QCOMPARE(FileBytes(path_), FileOf(Parse("A:100 B:50 Foo:0 Foo:0 Foo:0 Foo:0")));
    }

    // Six copies save at the same moment, each with one new entry: the lock
    // makes them take turns, so every entry ends up in the file.
    void simultaneousSavesKeepEveryEntry() {
        for (int round = 0; round < 5; ++round) {
            QFile::remove(path_);
            int go[2];
            QVERIFY(pipe(go) == 0);
            std::vector<pid_t> children;
            for (int c = 0; c < HiScoreEntries; ++c) {
                const pid_t child = fork();
                QVERIFY(child >= 0);
                if (child == 0) {
                    ::close(go[1]);
                    HiScoreFile file(path_.toStdString());
                    HiScoreNames names;
                    HiScoreValues scores{};
                    file.Load(names, scores);
                    const std::string name = std::string("C") += std::to_string(c);
                    InsertHighScore(names, scores, 0, name, 10 + c);
                    char byte;
                    [[maybe_unused]] const ssize_t n = ::read(go[0], &byte, 1);  // all at once
                    try {
                        file.Save(names, scores);
                    } catch (const IniWriteError&) {
                        _exit(1);
                    }
                    _exit(0);
                }
                children.push_back(child);
            }
            ::close(go[0]);
            ::close(go[1]);  // the end of the pipe lets every child go
            for (const pid_t child : children) {
                int status = 0;
                QCOMPARE(waitpid(child, &status, 0), child);
                QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
            QCOMPARE(FileBytes(path_), FileOf(Parse("C5:15 C4:14 C3:13 C2:12 C1:11 C0:10")));
        }
    }
};

QTEST_GUILESS_MAIN(TestHiScoreFile)
#include "test_hiscore_file.moc"
