// The window's sizes as the player picks them: the keys, the sizes that
// fit the screen, the centre kept, the window kept on the screen, and the
// game going on meanwhile.
#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <cstdlib>

#include "app/u1.h"
#include "support/geometry.h"
#include "support/scratch_mainform.h"
#include "view/places.h"

namespace {

QList<int> Codes(const Board& board) {
    QList<int> codes;
    for (int c = 0; c < Board::Columns; ++c)
        for (int r = Board::FirstRow; r <= Board::LastRow; ++r) codes.append(board.code(c, r));
    return codes;
}

}  // namespace

class TestWindowScale : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        ScratchMainform form;
        // The tests' screen, in logical pixels; it has room for 2x.
        QVERIFY2(form.LargestWindowScale() >= 2,
                 qPrintable(QString("screen %1 x %2")
                                .arg(form.screen()->availableGeometry().width())
                                .arg(form.screen()->availableGeometry().height())));
    }

    // What each key does from a size; 0 stands for the largest that fits.
    void keys_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("to");
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("Ctrl+= a size up") << 1 << int(Qt::Key_Equal) << ctrl << 2;
        QTest::newRow("Ctrl++ typed with Shift") << 1 << int(Qt::Key_Plus) << (ctrl | shift) << 2;
        QTest::newRow("Ctrl and the keypad's +") << 1 << int(Qt::Key_Plus) << (ctrl | keypad) << 2;
        QTest::newRow("Ctrl+= at the largest") << 0 << int(Qt::Key_Equal) << ctrl << 0;
        QTest::newRow("Ctrl+- a size down") << 2 << int(Qt::Key_Minus) << ctrl << 1;
        QTest::newRow("Ctrl and the keypad's -") << 2 << int(Qt::Key_Minus) << (ctrl | keypad) << 1;
        QTest::newRow("Ctrl+- at 1x") << 1 << int(Qt::Key_Minus) << ctrl << 1;
        QTest::newRow("Ctrl+0 from the largest") << 0 << int(Qt::Key_0) << ctrl << 1;
        QTest::newRow("= alone") << 1 << int(Qt::Key_Equal) << 0 << 1;
        QTest::newRow("- alone") << 2 << int(Qt::Key_Minus) << 0 << 2;
        QTest::newRow("0 alone") << 2 << int(Qt::Key_0) << 0 << 2;
        QTest::newRow("Ctrl+Alt+=")
            << 1 << int(Qt::Key_Equal) << (ctrl | int(Qt::AltModifier)) << 1;
        QTest::newRow("Ctrl+Meta+-")
            << 2 << int(Qt::Key_Minus) << (ctrl | int(Qt::MetaModifier)) << 2;
        QTest::newRow("Ctrl+1") << 2 << int(Qt::Key_1) << ctrl << 2;
    }
    void keys() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, to);
        ScratchMainform form;
        const int largest = form.LargestWindowScale();
        form.SetWindowScale(from ? from : largest);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(form.WindowScale(), to ? to : largest);
        QCOMPARE(form.size(), SizeOf(MainWindowPlaces) * form.WindowScale());
        QVERIFY(form.game.Idle);  // no key of these started a game
    }

    // A size that does not fit, or none at all, is brought to one that does.
    void clamped_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("given");  // 0: the largest that fits
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("-3") << -3 << 1;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("99") << 99 << 0;
    }
    void clamped() {
        QFETCH(int, asked);
        QFETCH(int, given);
        ScratchMainform form;
        form.SetWindowScale(asked);
        QCOMPARE(form.WindowScale(), given ? given : form.LargestWindowScale());
        QCOMPARE(form.size(), SizeOf(MainWindowPlaces) * form.WindowScale());
    }

    // The largest size is the largest whole factor at which the window fits
    // the screen's available area; one more does not.
    void largestFits() {
        ScratchMainform form;
        const QRect area = form.screen()->availableGeometry();
        const int largest = form.LargestWindowScale();
        const QSize size = SizeOf(MainWindowPlaces);
        QVERIFY(size.width() * largest <= area.width() && size.height() * largest <= area.height());
        QVERIFY(size.width() * (largest + 1) > area.width() ||
                size.height() * (largest + 1) > area.height());
    }

    // The window keeps its centre, to half a pixel, and its labels their
    // texts; back at 1x it is exactly where it was. Moved in between, it
    // keeps the centre it was moved to.
    void centreKept() {
        ScratchMainform form;
        QVERIFY(form.Shown());
        const QRect start = form.geometry();
        const QString score = form.findChild<QLabel*>("Labelp")->text();
        form.SetWindowScale(2);
        QCOMPARE(form.size(), start.size() * 2);
        QVERIFY(SameCentre(form.geometry(), start));
        QCOMPARE(form.findChild<QLabel*>("Labelp")->text(), score);
        form.SetWindowScale(1);
        QCOMPARE(form.geometry(), start);

        form.move(start.topLeft() + QPoint(-7, 5));
        const QRect moved = form.geometry();
        form.SetWindowScale(2);
        QVERIFY(SameCentre(form.geometry(), moved));
        form.SetWindowScale(1);
        QCOMPARE(form.geometry(), moved);
    }

    // Near an edge of the screen the larger window is moved onto it, no
    // further than it takes; back at 1x it is where it was.
    void keptOnScreen_data() {
        QTest::addColumn<QString>("corner");
        QTest::newRow("top left") << "top left";
        QTest::newRow("bottom right") << "bottom right";
    }
    void keptOnScreen() {
        QFETCH(QString, corner);
        ScratchMainform form;
        QVERIFY(form.Shown());
        const QRect area = form.screen()->availableGeometry();
        if (corner == "top left")
            form.move(area.topLeft() + QPoint(3, 2));
        else
            form.move(area.bottomRight() - QPoint(form.width() + 2, form.height() + 1));
        const QRect start = form.geometry();
        form.SetWindowScale(2);
        const QRect enlarged = form.geometry();
        QVERIFY2(area.contains(enlarged), qPrintable(QString("%1,%2 %3 x %4")
                                                         .arg(enlarged.x())
                                                         .arg(enlarged.y())
                                                         .arg(enlarged.width())
                                                         .arg(enlarged.height())));
        if (corner == "top left")
            QCOMPARE(enlarged.topLeft(), area.topLeft());
        else
            QCOMPARE(enlarged.bottomRight(), area.bottomRight());
        form.SetWindowScale(1);
        QCOMPARE(form.geometry(), start);
    }

    // A game goes on at another size: the same board, the pieces drawn in
    // the enlarged playfield, the keys steering them.
    void playsOn() {
        ScratchMainform form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_Return);
        QVERIFY(!form.game.Idle);
        const QList<int> before = Codes(form.game.board);
        QTest::keyClick(&form, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(form.WindowScale(), 2);
        QCOMPARE(Codes(form.game.board), before);
        QVERIFY(!form.game.Idle);
        QWidget* playfield = form.findChild<QWidget*>("main");
        QCOMPARE(playfield->geometry(), Enlarged(PlaceOf(MainWindowPlaces, "main"), 2));
        const int column = form.game.PieceA.X;
        QTest::keyClick(&form, Qt::Key_Left);
        QCOMPARE(form.game.PieceA.X, column - 16);
    }

    // The score label grows to the left from its right edge at every size.
    void scoreAnchored() {
        ScratchMainform form;
        auto* score = form.findChild<QLabel*>("Labelp");
        const int pixels = QFontInfo(score->font()).pixelSize();
        form.SetWindowScale(2);
        const QRect place = PlaceOf(MainWindowPlaces, "Labelp");
        form.game.Score = 123456;
        form.LabelsChanged();
        QCOMPARE(score->x() + score->width(), (place.x() + place.width()) * 2);
        QCOMPARE(score->width(), score->fontMetrics().horizontalAdvance(score->text()));
        QCOMPARE(QFontInfo(score->font()).pixelSize(), pixels * 2);
    }
};

QTEST_MAIN(TestWindowScale)
#include "test_window_scale.moc"
