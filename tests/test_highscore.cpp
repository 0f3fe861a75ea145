#include <QtTest>

#include "support/fake_host.h"

using Names = std::array<std::string, HiScoreEntries>;
using Scores = std::array<int32_t, HiScoreEntries>;

Q_DECLARE_METATYPE(Names)
Q_DECLARE_METATYPE(Scores)

namespace {

const Names Before{"n0", "n1", "n2", "n3", "n4", "n5"};

}  // namespace

class TestHighScore : public QObject {
    Q_OBJECT

  private slots:
    void record_data() {
        QTest::addColumn<Names>("names");
        QTest::addColumn<Scores>("scores");
        QTest::addColumn<int>("score");
        QTest::addColumn<Names>("namesAfter");
        QTest::addColumn<Scores>("scoresAfter");

        const Names foo{"Foo", "Foo", "Foo", "Foo", "Foo", "Foo"};
        QTest::newRow("first run, no points")
            << foo << Scores{} << 0 << Names{"NEW", "Foo", "Foo", "Foo", "Foo", "Foo"} << Scores{};
        QTest::newRow("equal scores: placed above them")
            << Before << Scores{500, 400, 400, 200, 100, 0} << 400
            << Names{"n0", "NEW", "n1", "n2", "n3", "n4"} << Scores{500, 400, 400, 400, 200, 100};
        QTest::newRow("below all") << Before << Scores{500, 400, 300, 200, 100, 50} << 49 << Before
                                   << Scores{500, 400, 300, 200, 100, 50};
        QTest::newRow("equal to the sixth")
            << Before << Scores{500, 400, 300, 200, 100, 50} << 50
            << Names{"n0", "n1", "n2", "n3", "n4", "NEW"} << Scores{500, 400, 300, 200, 100, 50};
        QTest::newRow("hand-edited order: first one not greater")
            << Before << Scores{100, 900, 50, 40, 30, 20} << 200
            << Names{"NEW", "n0", "n1", "n2", "n3", "n4"} << Scores{200, 100, 900, 50, 40, 30};
        QTest::newRow("negative scores compare signed")
            << Before << Scores{10, 5, 0, -1, -3, -4} << -2
            << Names{"n0", "n1", "n2", "n3", "NEW", "n4"} << Scores{10, 5, 0, -1, -2, -3};
    }
    void record() {
        QFETCH(Names, names);
        QFETCH(Scores, scores);
        QFETCH(int, score);
        QFETCH(Names, namesAfter);
        QFETCH(Scores, scoresAfter);

        GameFixture f;
        f.game.HiNames = names;
        f.game.HiScores = scores;
        f.game.Score = score;
        f.host.dialogName = "NEW";

        f.game.RecordHighScore();

        const bool placed = namesAfter != names;
        QCOMPARE(f.host.count("dialog"), placed ? 1 : 0);
        // Saved once the entry is in, never before.
        QCOMPARE(f.host.count("table saved"), placed ? 1 : 0);
        if (placed) QCOMPARE(f.host.calls.back(), std::string("table saved"));
        QCOMPARE(f.game.HiNames, namesAfter);
        QCOMPARE(f.game.HiScores, scoresAfter);
    }

    // Closed without OK: the name last handed back goes in, empty at first.
    void closedWithoutOk_data() {
        QTest::addColumn<QString>("lastName");
        QTest::newRow("none handed back yet") << "";
        QTest::newRow("an earlier one") << "ABC";
    }
    void closedWithoutOk() {
        QFETCH(QString, lastName);
        GameFixture f;
        f.host.dialogName.reset();  // the dialog hands nothing back
        f.game.EnteredName = lastName.toStdString();
        f.game.Score = 10;
        f.game.RecordHighScore();
        QCOMPARE(f.host.count("dialog"), 1);
        QCOMPARE(f.game.HiNames[0], lastName.toStdString());
        QCOMPARE(f.game.HiScores[0], 10);
        QCOMPARE(f.host.count("table saved"), 1);
        QCOMPARE(f.game.HiNames[1], std::string("Foo"));
    }

    void nestedCallWhileTheDialogIsOpenDoesNothing() {
        GameFixture f;
        f.game.Score = 300;
        f.host.dialogName = "NEW";
        f.host.duringDialog = [&] { f.game.RecordHighScore(); };
        f.game.RecordHighScore();
        QCOMPARE(f.host.count("dialog"), 1);
        QCOMPARE(f.host.count("table saved"), 1);
        QCOMPARE(f.game.HiNames, (Names{"NEW", "Foo", "Foo", "Foo", "Foo", "Foo"}));
        QCOMPARE(f.game.HiScores, (Scores{300, 0, 0, 0, 0, 0}));
    }

    void tableText_data() {
        QTest::addColumn<Scores>("scores");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("texts");
        QTest::newRow("default table, ABC with 0")
            << Scores{} << 0 << "ABC\rFoo\rFoo\rFoo\rFoo\rFoo\r"
            << "0\r0\r0\r0\r0\r0\r";
        QTest::newRow("no place, shown all the same")
            << Scores{5800, 1200, 640, 64, 0, -7} << -8 << "Foo\rFoo\rFoo\rFoo\rFoo\rFoo\r"
            << "5800\r1200\r640\r64\r0\r-7\r";
    }
    void tableText() {
        QFETCH(Scores, scores);
        QFETCH(int, score);
        QFETCH(QString, names);
        QFETCH(QString, texts);
        GameFixture f;
        f.game.HiScores = scores;
        f.game.Score = score;
        f.host.dialogName = "ABC";
        f.game.EndGame();
        QCOMPARE(QString::fromStdString(f.game.labels.names), names);
        QCOMPARE(QString::fromStdString(f.game.labels.scores), texts);
        QVERIFY(f.game.labels.table);
        QVERIFY(f.host.count("labels") >= 1);
    }
};

QTEST_GUILESS_MAIN(TestHighScore)
#include "test_highscore.moc"
