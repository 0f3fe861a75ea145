// The group finder: which cells a search marks and what it returns.
#include <QtTest>

#include "support/fake_host.h"

class TestRulesGroups : public QObject {
    Q_OBJECT

  private slots:
    void markGroup_data();
    void markGroup();
    void workListEmptyAfterEveryCall();
};

namespace {

// "R:CCCCCC|R:CCCCCC" onto a cleared board.
void SetBoard(GameFixture& f, const QString& rows) {
    f.clear();
    for (const QString& part : rows.split('|', Qt::SkipEmptyParts)) {
        const QStringList rc = part.split(':');
        f.row(rc[0].toInt(), rc[1].toLatin1().constData());
    }
}

// Every marked cell of the whole grid as "c,r" words, column by column.
QString Marks(const Game& game) {
    QStringList marks;
    for (int c = 0; c < Board::Columns; ++c)
        for (int r = Board::FirstRow; r <= Board::LastRow; ++r)
            if (game.board.at(c, r).Mark) marks << QString("%1,%2").arg(c).arg(r);
    return marks.join(' ');
}

}  // namespace

void TestRulesGroups::markGroup_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("marks");

    QTest::newRow("empty start") << "12:0....." << 1 << 12 << 0 << "";
    QTest::newRow("stone start") << "12:s0...." << 0 << 12 << 0 << "";
    QTest::newRow("lone colour") << "11:.2....|12:010..." << 1 << 12 << 0 << "";
    QTest::newRow("pair") << "12:11.1.." << 1 << 12 << 2 << "0,12 1,12";
    QTest::newRow("three around a corner")
        << "11:.2....|12:22...." << 0 << 12 << 3 << "0,12 1,11 1,12";
    QTest::newRow("diagonal only") << "10:..0...|11:...0.." << 2 << 10 << 0 << "";
    QTest::newRow("walled by stones")
        << "10:.s....|11:s3s...|12:s33s.." << 2 << 12 << 3 << "1,11 1,12 2,12";
    QTest::newRow("seven") << "11:1.....|12:111111" << 5 << 12 << 7
                           << "0,11 0,12 1,12 2,12 3,12 4,12 5,12";
    QTest::newRow("never climbs into row -1")
        << "-1:...1..|0:...1..|1:...1.." << 3 << 0 << 2 << "3,0 3,1";
    QTest::newRow("row -1 start is not counted")
        << "-1:...1..|0:...1..|1:...1.." << 3 << -1 << 2 << "3,-1 3,0 3,1";
    QTest::newRow("row -1 walks along its row")
        << "-1:..11..|0:..1..." << 3 << -1 << 0 << "2,-1 2,0";
    QTest::newRow("row -1 single rule") << "-1:....2.|0:....2." << 4 << -1 << 0 << "4,0";
}

void TestRulesGroups::markGroup() {
    QFETCH(QString, board);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, result);
    QFETCH(QString, marks);

    GameFixture f;
    SetBoard(f, board);
    f.game.board.at(0, 5).Mark = true;  // left over from an earlier search
    QCOMPARE(f.game.MarkGroup(column, row), result);
    QCOMPARE(Marks(f.game), marks);
    QVERIFY(f.game.WorkList->empty());
}

void TestRulesGroups::workListEmptyAfterEveryCall() {
    GameFixture f;
    SetBoard(f, "10:s.22..|11:1.23..|12:1s2330");
    for (int c = 0; c < Board::Columns; ++c) {
        for (int r = -1; r <= Board::BottomVisibleRow; ++r) {
            f.game.MarkGroup(c, r);
            QVERIFY2(f.game.WorkList->empty(), qPrintable(QString("after %1,%2").arg(c).arg(r)));
        }
    }
}

QTEST_GUILESS_MAIN(TestRulesGroups)
#include "test_rules_groups.moc"
