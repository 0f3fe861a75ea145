// The well: counting, removal with stones, settling, the new-game fill and
// the colour generator.
#include <QtTest>

#include "support/fake_host.h"

namespace {

// Column c from row 0 down to row 12, one character a row.
void SetColumn(GameFixture& f, int c, const char* cells) {
    for (int r = 0; r <= 12; ++r) {
        const char ch = cells[r];
        f.game.board.set(c, r, ch == '.' ? Empty : ch == 's' ? Stone : ch - '0');
    }
}

std::string Column(const GameFixture& f, int c) {
    std::string s;
    for (int r = 0; r <= 12; ++r) {
        const int32_t code = f.game.board.code(c, r);
        s += code == Empty ? '.' : code == Stone ? 's' : char('0' + code);
    }
    return s;
}

}  // namespace

class TestBoard : public QObject {
    Q_OBJECT

  private slots:
    void generatorFormula_data() {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<QList<int>>("ns");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<uint>("finalSeed");
        QTest::newRow("zero") << 0u << QList<int>{4} << QList<int>{0} << 1u;
        QTest::newRow("mixed n") << 12345678u << QList<int>{4, 4, 5, 100, 7}
                                 << QList<int>{2, 2, 0, 92, 2} << 1579520051u;
        QTest::newRow("last ms of the day")
            << 86399999u << QList<int>{4, 4, 5} << QList<int>{2, 3, 1} << 1451879330u;
    }
    void generatorFormula() {
        QFETCH(uint, seed);
        QFETCH(QList<int>, ns);
        QFETCH(QList<int>, draws);
        QFETCH(uint, finalSeed);
        Random random;
        random.Reseed(seed);
        QList<int> got;
        for (int n : ns) got << random.Draw(n);
        QCOMPARE(got, draws);
        QCOMPARE(random.seed(), finalSeed);
    }

    void sameMillisecondRepeats() {
        Random a, b;
        a.Reseed(4242);
        b.Reseed(4242);
        for (int i = 0; i < 10; ++i) QCOMPARE(a.Draw(4), b.Draw(4));
    }

    void pixelToCellTruncates_data() {
        QTest::addColumn<int>("pixel");
        QTest::addColumn<int>("cell");
        QTest::newRow("-31") << -31 << -1;
        QTest::newRow("-16") << -16 << -1;
        QTest::newRow("-15") << -15 << 0;
        QTest::newRow("-1") << -1 << 0;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("191") << 191 << 11;
        QTest::newRow("192") << 192 << 12;
    }
    void pixelToCellTruncates() {
        QFETCH(int, pixel);
        QFETCH(int, cell);
        QCOMPARE(PixelToCell(pixel), cell);
    }

    void countBlocks_data() {
        QTest::addColumn<QStringList>("rows");  // "R CCCCCC"
        QTest::addColumn<int>("count");
        QTest::newRow("cleared") << QStringList{} << 0;
        QTest::newRow("hidden rows only") << QStringList{"-2 012301", "-1 s0s0s0"} << 0;
        QTest::newRow("stones count") << QStringList{"12 ssssss"} << 6;
        QTest::newRow("mixed") << QStringList{"0 1.....", "11 ..s...", "12 0123s."} << 7;
    }
    void countBlocks() {
        QFETCH(QStringList, rows);
        QFETCH(int, count);
        GameFixture f;
        f.clear();
        for (const QString& line : rows) {
            const auto parts = line.split(' ');
            f.row(parts[0].toInt(), parts[1].toLatin1().constData());
        }
        QCOMPARE(f.game.CountBlocks(), count);
    }

    void removeMarkedTakesStonesOneLayerDeep() {
        GameFixture f;
        f.clear();
        f.row(12, "s111s2");
        f.row(11, "..s...");
        f.row(10, "..s...");
        f.row(9, "2.....");
        QCOMPARE(f.game.MarkGroup(1, 12), 3);
        QCOMPARE(f.game.RemoveMarked(), 3);
        // Both stones beside the group and the one above it go; the stone
        // above that one and the diagonal colour stay.
        QCOMPARE(Column(f, 0), std::string(".........2..."));
        QCOMPARE(Column(f, 2), std::string("..........s.."));
        QCOMPARE(Column(f, 4), std::string("............."));
        QCOMPARE(Column(f, 5), std::string("............2"));
        for (int c = 0; c < 6; ++c)
            for (int r = -2; r <= 13; ++r) QVERIFY(!f.game.board.at(c, r).Mark);
        f.game.SettleBoard();
        QCOMPARE(Column(f, 0), std::string("............2"));
        QCOMPARE(Column(f, 2), std::string("............s"));
    }

    void removeMarkedLeavesHiddenRows() {
        GameFixture f;
        f.clear();
        f.game.board.set(3, -1, 1);
        f.game.board.at(3, -1).Mark = true;
        f.game.board.set(3, 0, 1);
        f.game.board.at(3, 0).Mark = true;
        QCOMPARE(f.game.RemoveMarked(), 1);
        QCOMPARE(f.game.board.code(3, -1), 1);
        QVERIFY(f.game.board.at(3, -1).Mark);
        QCOMPARE(f.game.board.code(3, 0), Empty);
    }

    void settle_data() {
        QTest::addColumn<QString>("before");  // rows 0 to 12
        QTest::addColumn<QString>("after");
        QTest::newRow("colour over a gap") << "..2........s1"
                                           << "..........2s1";
        QTest::newRow("stones fall like blocks") << "s.s.0....3..."
                                                 << ".........ss03";
        QTest::newRow("full column stays") << "0123012301230"
                                           << "0123012301230";
        QTest::newRow("one block from the top") << "3............"
                                                << "............3";
        QTest::newRow("settled stays") << "..........012"
                                       << "..........012";
    }
    void settle() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        GameFixture f;
        f.clear();
        f.game.board.set(1, -1, 2);  // hidden rows are not touched
        SetColumn(f, 1, before.toLatin1().constData());
        f.game.SettleBoard();
        QCOMPARE(QString::fromStdString(Column(f, 1)), after);
        QCOMPARE(f.game.board.code(1, -1), 2);
    }

    void newGameFill() {
        GameFixture f;
        f.host.clock = 11680;  // the first six draws from 4 are 2, 2, 3, 3, 1, 0
        Random probe;
        probe.Reseed(f.host.clock);
        QList<int> draws;
        for (int i = 0; i < 6; ++i) draws << probe.Draw(4);
        QCOMPARE(draws, (QList<int>{2, 2, 3, 3, 1, 0}));

        f.game.ClearBoard();
        f.game.FillBottomRows();
        QList<int> row11;
        for (int c = 0; c < 6; ++c) row11 << f.game.board.code(c, 11);
        QCOMPARE(row11, (QList<int>{2, 3, 0, 3, 1, 0}));
    }

    void freshBoardHasNoGroupOfThree() {
        for (uint32_t clock : {0u, 1u, 777u, 11680u, 5000000u, 86399999u}) {
            GameFixture f;
            f.host.clock = clock;
            f.game.NewGame();
            for (int r = -2; r <= 10; ++r)
                for (int c = 0; c < 6; ++c) QCOMPARE(f.game.board.code(c, r), Empty);
            for (int r : {11, 12})
                for (int c = 0; c < 6; ++c) {
                    QVERIFY(IsColor(f.game.board.code(c, r)));
                    if (c > 0) QVERIFY(f.game.board.code(c, r) != f.game.board.code(c - 1, r));
                    QVERIFY(f.game.MarkGroup(c, r) < 3);
                }
        }
    }
};

QTEST_APPLESS_MAIN(TestBoard)
#include "test_board.moc"
