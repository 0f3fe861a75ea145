// Where a window goes on its screen: centred as far as it fits, always wholly
// on the screen's available area, and a window too large for it keeps its
// title bar and close button there.
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "view/placement.h"

using Centre = std::optional<QPoint>;
Q_DECLARE_METATYPE(Centre)

class TestPlacement : public QObject {
    Q_OBJECT

  private slots:
    void placedOnArea_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<Centre>("centre");
        QTest::addColumn<QPoint>("topLeft");
        const QRect screen(0, 0, 800, 600);
        // A second screen to the right, a panel across its top.
        const QRect second(1024, 32, 1280, 992);
        const QSize game(120, 267), dialog(161, 129);
        QTest::newRow("the game in the middle, where it has always been")
            << game << screen << Centre() << QPoint(340, 166);
        QTest::newRow("odd room left: the odd pixel right and below")
            << dialog << screen << Centre() << QPoint(319, 235);
        QTest::newRow("the middle of an area that starts below a panel")
            << game << second << Centre() << QPoint(1604, 394);
        QTest::newRow("centred on a point")
            << dialog << screen << Centre(QPoint(399, 299)) << QPoint(319, 235);
        QTest::newRow("the point near the left edge")
            << dialog << screen << Centre(QPoint(30, 299)) << QPoint(0, 235);
        QTest::newRow("the point near the bottom right corner")
            << dialog << screen << Centre(QPoint(790, 590)) << QPoint(639, 471);
        QTest::newRow("the point off the area")
            << dialog << second << Centre(QPoint(0, 0)) << QPoint(1024, 32);
        QTest::newRow("just fits")
            << QSize(800, 600) << screen << Centre(QPoint(10, 10)) << QPoint(0, 0);
        // 2x on 640 x 480: the window is 240 x 534 of the screen's 320 x 240.
        QTest::newRow("taller: the title bar at the top")
            << QSize(120, 267) << QRect(0, 0, 320, 240) << Centre() << QPoint(100, 0);
        QTest::newRow("taller, centred on a point: still the top")
            << QSize(120, 1100) << second << Centre(QPoint(1500, 2000)) << QPoint(1441, 32);
        QTest::newRow("wider: the close button's end on the area")
            << QSize(400, 100) << QRect(0, 0, 320, 240) << Centre() << QPoint(-80, 70);
        QTest::newRow("larger both ways")
            << QSize(1400, 1100) << second << Centre(QPoint(0, 0)) << QPoint(904, 32);
    }
    void placedOnArea() {
        QFETCH(QSize, size);
        QFETCH(QRect, area);
        QFETCH(Centre, centre);
        QFETCH(QPoint, topLeft);
        QCOMPARE(PlacedOnArea(size, area, centre), topLeft);
    }

    // A window centred on its own centre stays where it is, whatever its size.
    void ownCentreKeepsItsPlace_data() {
        QTest::addColumn<QRect>("window");
        QTest::newRow("even by even") << QRect(100, 50, 120, 268);
        QTest::newRow("odd by odd") << QRect(101, 51, 161, 129);
        QTest::newRow("one pixel") << QRect(5, 7, 1, 1);
    }
    void ownCentreKeepsItsPlace() {
        QFETCH(QRect, window);
        QCOMPARE(PlacedOnArea(window.size(), QRect(0, 0, 800, 600), window.center()),
                 window.topLeft());
    }

    // A shown window, made larger, keeps its centre and stays on its screen.
    void shownWindowKeepsItsCentre() {
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.resize(120, 267);
        PlaceOnScreen(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect area = window.screen()->availableGeometry();
        QCOMPARE(window.geometry().center(), area.center());
        window.move(area.topLeft() + QPoint(300, 200));
        const QPoint centre = window.frameGeometry().center();
        window.resize(240, 300);
        PlaceOnScreen(window, centre);
        QTRY_COMPARE(window.geometry().center(), centre);
        // Near the bottom: moved up onto the screen.
        PlaceOnScreen(window, QPoint(centre.x(), area.bottom() - 20));
        QTRY_COMPARE(window.geometry(), QRect(area.x() + 240, area.bottom() + 1 - 300, 240, 300));
        // Taller than the screen: its top at the top.
        window.resize(240, area.height() + 100);
        PlaceOnScreen(window, centre);
        QTRY_COMPARE(window.pos(), QPoint(area.x() + 240, area.y()));
    }

    // A centre on no screen places the window on its own screen.
    void centreOffEveryScreen() {
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.resize(161, 129);
        PlaceOnScreen(window, QPoint(-10000, -10000));
        const QRect area = window.screen()->availableGeometry();
        QCOMPARE(window.pos(), area.topLeft());
    }
};

QTEST_MAIN(TestPlacement)
#include "test_placement.moc"
