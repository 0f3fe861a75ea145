// The list of controls closes by the keys a player closes a box with. It
// is whole and centred over the game at every size (test_boxes).
#include <QApplication>
#include <QtTest>

#include "app/controls_box.h"
#include "app/input/bindings.h"
#include "support/scratch_mainform.h"

class TestControlsBox : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Escape and Enter close it, as OK does (and so the pad's B and A, which
    // press them).
    void closes_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void closes() {
        QFETCH(int, key);
        ScratchMainform w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TControlsBox box(&w, Bindings());
        box.open();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QVERIFY(box.focusWidget());  // OK, where the keys go
        QTest::keyClick(box.focusWidget(), Qt::Key(key));
        QTRY_VERIFY(!box.isVisible());
    }
};

QTEST_MAIN(TestControlsBox)
#include "test_controls_box.moc"
