#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <utility>

#include "app/u1.h"
#include "records/name.h"
#include "scratch_mainform.h"
#include "view/art.h"
#include "view/picture.h"
#include "view/skin.h"

namespace {

// Colours no frame picture of the tests uses elsewhere: the plain band
// columns of the top and bottom corners and the top rows of the sides.
QRgb TopStrip(int y) {
    return qRgb(1, 100 + y, 7);
}
QRgb BottomStrip(int y) {
    return qRgb(2, 100 + y, 7);
}
QRgb LeftRow(int x) {
    return qRgb(3, 100 + x, 7);
}
QRgb RightRow(int x) {
    return qRgb(4, 100 + x, 7);
}

// A picture with every pixel distinct: piece number, column, row.
QImage Piece(int number, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, qRgb(10 + number, x, y));
    return picture;
}

// Frame pictures with the given sizes; the sampled strips are plain.
FramePictures TestFrame(QSize corner, QSize bottomCorner, QSize side) {
    FramePictures f{Piece(0, corner),       Piece(1, corner), Piece(2, bottomCorner),
                    Piece(3, bottomCorner), Piece(4, side),   Piece(5, side)};
    for (int y = 0; y < corner.height(); ++y) {
        f.lt.setPixel(corner.width() - 3, y, TopStrip(y));
        f.lt.setPixel(corner.width() - 2, y, TopStrip(y));
    }
    for (int y = 0; y < bottomCorner.height(); ++y) {
        f.lb.setPixel(bottomCorner.width() - 3, y, BottomStrip(y));
        f.lb.setPixel(bottomCorner.width() - 2, y, BottomStrip(y));
    }
    for (int x = 0; x < side.width(); ++x) {
        f.l.setPixel(x, 0, LeftRow(x));
        f.r.setPixel(x, 0, RightRow(x));
    }
    return f;
}

template <typename T = QWidget>
T* Control(const Tmainform& form, const char* name) {
    T* control = form.findChild<T*>(name);
    if (!control) qFatal("no control %s", name);
    return control;
}

}  // namespace

class TestSkin : public QObject {
    Q_OBJECT

  private slots:
    void frame_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("corner");
        QTest::addColumn<QSize>("bottomCorner");
        QTest::addColumn<QSize>("side");
        QTest::addColumn<int>("topEdge");   // pixels of row 0 from the top strip
        QTest::addColumn<int>("sideEdge");  // pixels of column 0 from the left row
        QTest::addColumn<QRect>("interior");

        const QSize corner(32, 21), bottomCorner(32, 6), side(6, 15);
        QTest::newRow("main window 120 x 267") << QSize(120, 267) << corner << bottomCorner << side
                                               << 56 << 240 << QRect(6, 21, 108, 240);
        QTest::newRow("name dialog 161 x 129") << QSize(161, 129) << corner << bottomCorner << side
                                               << 97 << 102 << QRect(6, 21, 149, 102);
        QTest::newRow("sizes from the pictures") << QSize(70, 50) << QSize(20, 10) << QSize(20, 4)
                                                 << QSize(3, 7) << 30 << 36 << QRect(3, 10, 64, 36);
    }

    void frame() {
        QFETCH(QSize, size);
        QFETCH(QSize, corner);
        QFETCH(QSize, bottomCorner);
        QFETCH(QSize, side);
        QFETCH(int, topEdge);
        QFETCH(int, sideEdge);
        QFETCH(QRect, interior);

        const FramePictures f = TestFrame(corner, bottomCorner, side);
        QImage target(size, QImage::Format_RGB32);
        target.fill(Qt::black);
        PaintFrame(target, f);

        const int W = size.width(), H = size.height();
        const int cw = corner.width(), ch = corner.height(), bh = bottomCorner.height();
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                QRgb want = qRgb(255, 255, 255);
                const bool top = y < ch, bottom = y >= H - bh;
                const bool left = x < cw, right = x >= W - cw;
                if (top && left)
                    want = f.lt.pixel(x, y);
                else if (top && right)
                    want = f.rt.pixel(x - (W - cw), y);
                else if (bottom && left)
                    want = f.lb.pixel(x, y - (H - bh));
                else if (bottom && right)
                    want = f.rb.pixel(x - (W - cw), y - (H - bh));
                else if (top)
                    want = TopStrip(y);
                else if (bottom)
                    want = BottomStrip(y - (H - bh));
                else if (x < side.width())
                    want = LeftRow(x);
                else if (x >= W - side.width())
                    want = RightRow(x - (W - side.width()));
                if (target.pixel(x, y) != want) QFAIL(qPrintable(QString("%1,%2").arg(x).arg(y)));
            }
        }

        int top = 0, left = 0;
        for (int x = cw; x < W; ++x) top += target.pixel(x, 0) == TopStrip(0);
        for (int y = 0; y < H; ++y) left += target.pixel(0, y) == LeftRow(0);
        QCOMPARE(top, topEdge);
        QCOMPARE(left, sideEdge);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                QCOMPARE(target.pixel(x, y) == qRgb(255, 255, 255), interior.contains(x, y));
    }

    void window() {
        ScratchMainform form;
        QCOMPARE(form.size(), QSize(120, 267));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        const QRect screen = form.screen()->geometry();
        QCOMPARE(form.pos(), QPoint(screen.x() + (screen.width() - 120) / 2,
                                    screen.y() + (screen.height() - 267) / 2));

        // Both windows' frames come from the stored frame pictures.
        QImage frame(120, 267, QImage::Format_RGB32);
        PaintFrame(frame, LoadFramePictures());
        QCOMPARE(Control<TImage>(form, "Image1")->picture(), frame);
        QImage dialog(161, 129, QImage::Format_RGB32);
        PaintFrame(dialog, LoadFramePictures());
        QCOMPARE(form.Nameform().Image1->picture(), dialog);
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // From the bottom of the stack to the top.
        QTest::newRow("Image1") << "Image1" << QRect(0, 0, 120, 267);
        QTest::newRow("SpeedButton6") << "SpeedButton6" << QRect(100, 3, 16, 16);
        QTest::newRow("Label1") << "Label1" << QRect(10, 3, 79, 16);
        QTest::newRow("Image2") << "Image2" << QRect(6, 21, 108, 240);
        QTest::newRow("main") << "main" << QRect(12, 37, 96, 208);
        QTest::newRow("Labelp") << "Labelp" << QRect();  // sized to its text
        QTest::newRow("next1") << "next1" << QRect(75, 21, 16, 16);
        QTest::newRow("next2") << "next2" << QRect(92, 21, 16, 16);
        QTest::newRow("Image3") << "Image3" << QRect(48, 25, 24, 11);
        QTest::newRow("labels") << "labels" << QRect(10, 128, 99, 12);
        QTest::newRow("Labelhn") << "Labelhn" << QRect(12, 104, 28, 137);
        QTest::newRow("Labelhs") << "Labelhs" << QRect(44, 104, 65, 137);
        QTest::newRow("Label2") << "Label2" << QRect(8, 72, 105, 12);
        QTest::newRow("deathbar") << "deathbar" << QRect(12, 26, 28, 9);
        // The cover of a paused game, over the playfield and its labels.
        QTest::newRow("Image4") << "Image4" << QRect(12, 37, 96, 208);
        QTest::newRow("Label3") << "Label3" << QRect(12, 97, 96, 12);
        QTest::newRow("Label4") << "Label4" << QRect(12, 115, 96, 12);
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        ScratchMainform form;
        QWidget* control = Control(form, qPrintable(name));
        if (geometry.isValid()) QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    }

    void stacking() {
        ScratchMainform form;
        QStringList stack;
        for (QObject* child : form.children())
            if (child->isWidgetType()) stack.append(child->objectName());
        const QStringList want{"Image1", "SpeedButton6", "Label1", "Image2", "main",    "Labelp",
                               "next1",  "next2",        "Image3", "labels", "Labelhn", "Labelhs",
                               "Label2", "deathbar",     "Image4", "Label3", "Label4"};
        QCOMPARE(stack, want);
    }

    void labelStyle_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("text");
        const int top = Qt::AlignTop;
        QTest::newRow("Label1") << "Label1" << int(Qt::AlignLeft | Qt::AlignVCenter) << "Wispet";
        QTest::newRow("Labelp") << "Labelp" << int(Qt::AlignRight | top) << "0 点";
        QTest::newRow("labels") << "labels" << int(Qt::AlignHCenter | top) << "Enter 押ス";
        QTest::newRow("Labelhn") << "Labelhn" << int(Qt::AlignLeft | top) << QString();
        QTest::newRow("Labelhs") << "Labelhs" << int(Qt::AlignRight | top) << QString();
        QTest::newRow("Label2") << "Label2" << int(Qt::AlignHCenter | top) << "遊戯終了";
        QTest::newRow("Label3") << "Label3" << int(Qt::AlignHCenter | top) << "一時停止";
        QTest::newRow("Label4") << "Label4" << int(Qt::AlignHCenter | top) << "P 押ス";
    }

    void labelStyle() {
        QFETCH(QString, name);
        QFETCH(int, alignment);
        QFETCH(QString, text);
        ScratchMainform form;
        const QLabel* label = Control<QLabel>(form, qPrintable(name));
        QCOMPARE(QFontInfo(label->font()).family(), QString("IPAPGothic"));
        QVERIFY(label->font().bold());
        QCOMPARE(QFontMetrics(label->font()).height(), 12);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(int(label->alignment()), alignment);
        if (!text.isNull()) QCOMPARE(label->text(), text);
    }

    // Image3 and the close glyph let the frame and panel show through their
    // key colour; everything else of them is drawn as stored.
    void transparentKeys_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("art");
        QTest::newRow("Image3") << "Image3"
                                << "image3.xpm";
        QTest::newRow("SpeedButton6") << "SpeedButton6"
                                      << "close.xpm";
    }

    void transparentKeys() {
        QFETCH(QString, name);
        QFETCH(QString, art);
        ScratchMainform form;
        QWidget* control = Control(form, qPrintable(name));
        const QImage stored = LoadArt(qPrintable(art));
        const QRgb key = stored.pixel(0, stored.height() - 1);

        const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        control->hide();
        const QImage beneath = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint at = control->pos();
        for (int y = 0; y < stored.height(); ++y) {
            for (int x = 0; x < stored.width(); ++x) {
                const QRgb s = stored.pixel(x, y);
                QCOMPARE(shown.pixel(at + QPoint(x, y)),
                         s == key ? beneath.pixel(at + QPoint(x, y)) : s);
            }
        }
    }

    // With the pointer over it the close button shows a raised border, held
    // down a sunken one (at rest it is only its glyph: transparentKeys), and a
    // click closes the window.
    void closeButton() {
        ScratchMainform form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* button = Control<QToolButton>(form, "SpeedButton6");
        const QColor light(255, 255, 255), dark(128, 128, 128);
        auto corners = [&] {
            const QImage shot = button->grab().toImage();
            return std::pair(shot.pixelColor(0, 0), shot.pixelColor(15, 15));
        };
        QTest::mouseMove(form.windowHandle(), QPoint(60, 100));
        QTest::mouseMove(form.windowHandle(), QPoint(108, 11));
        QTRY_VERIFY(button->underMouse());
        QCOMPARE(corners(), std::pair(light, dark));
        button->setDown(true);
        QCOMPARE(corners(), std::pair(dark, light));
        button->setDown(false);

        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(108, 11));
        QTRY_VERIFY(!form.isVisible());
        QVERIFY(form.game.Idle);
    }

    // Dragging the title label with the left button moves the window.
    void drag_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("moves");
        QTest::newRow("left on the title") << int(Qt::LeftButton) << QPoint(20, 10) << true;
        QTest::newRow("left at the title's far end")
            << int(Qt::LeftButton) << QPoint(88, 18) << true;
        QTest::newRow("right on the title") << int(Qt::RightButton) << QPoint(20, 10) << false;
        QTest::newRow("middle on the title") << int(Qt::MiddleButton) << QPoint(20, 10) << false;
        QTest::newRow("left on the title bar beside it")
            << int(Qt::LeftButton) << QPoint(94, 10) << false;
    }

    void drag() {
        QFETCH(int, button);
        QFETCH(QPoint, press);
        QFETCH(bool, moves);
        ScratchMainform form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint start = form.pos();
        const QPoint delta(20, 30);
        QWindow* window = form.windowHandle();
        const auto b = Qt::MouseButton(button);
        // A right press opens the game's menu, which is left at once.
        QTimer leaveMenu;
        connect(&leaveMenu, &QTimer::timeout, [] {
            if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        });
        leaveMenu.start(10);
        QTest::mousePress(window, b, {}, press);
        QTest::mouseMove(window, press + delta);
        // The pointer stays where it is; a window that followed it has it back at `press`.
        QTest::mouseRelease(window, b, {}, start + press + delta - form.pos());
        if (moves) {
            QTRY_COMPARE(form.pos(), start + delta);
        } else {
            QTest::qWait(50);
            QCOMPARE(form.pos(), start);
        }
    }
};

QTEST_MAIN(TestSkin)
#include "test_skin.moc"
