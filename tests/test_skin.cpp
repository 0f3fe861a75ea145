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
#include "support/scratch_mainform.h"
#include "view/art.h"
#include "view/picture.h"
#include "view/places.h"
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

    // Every control at its place, at the window's own size and enlarged.
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("scale");
        for (int scale : {1, 2})
            for (const ControlPlace& place : MainWindowPlaces)
                QTest::addRow("%s at %dx", place.name, scale) << QString(place.name) << scale;
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(int, scale);
        ScratchMainform form;
        form.SetWindowScale(scale);
        QCOMPARE(form.WindowScale(), scale);
        QWidget* control = Control(form, qPrintable(name));
        const QRect place = PlaceOf(MainWindowPlaces, name.toStdString());
        QVERIFY(!place.isNull());
        if (name == "Labelp") {  // sized to its text, its right edge kept
            QCOMPARE(control->x() + control->width(), (place.x() + place.width()) * scale);
            QCOMPARE(control->y(), place.y() * scale);
            QCOMPARE(control->height(), place.height() * scale);
            QVERIFY(control->width() > 0);
        } else {
            QCOMPARE(control->geometry(), QRect(place.topLeft() * scale, place.size() * scale));
        }
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    }

    void stacking() {
        ScratchMainform form;
        QStringList stack;
        for (QObject* child : form.children())
            if (child->isWidgetType()) stack.append(child->objectName());
        QStringList want;
        for (const ControlPlace& place : MainWindowPlaces) want.append(place.name);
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

    // The window's own size, and twice that.
    void closeButton_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
    }

    // With the pointer over it the close button shows a raised border, held
    // down a sunken one (at rest it is only its glyph: transparentKeys), each a
    // window pixel wide, and a click closes the window.
    void closeButton() {
        QFETCH(int, scale);
        ScratchMainform form;
        form.SetWindowScale(scale);
        QVERIFY(form.Shown());
        auto* button = Control<QToolButton>(form, "SpeedButton6");
        const QColor light(255, 255, 255), dark(128, 128, 128);
        // The inner corners of the border's top left and bottom right pixels.
        auto corners = [&] {
            const QImage shot = button->grab().toImage();
            const int inner = 16 * scale - scale;
            return std::pair(shot.pixelColor(scale - 1, scale - 1), shot.pixelColor(inner, inner));
        };
        QTest::mouseMove(form.windowHandle(), QPoint(60, 100) * scale);
        QTest::mouseMove(form.windowHandle(), QPoint(108, 11) * scale);
        QTRY_VERIFY(button->underMouse());
        QCOMPARE(corners(), std::pair(light, dark));
        button->setDown(true);
        QCOMPARE(corners(), std::pair(dark, light));
        button->setDown(false);

        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(108, 11) * scale);
        QTRY_VERIFY(!form.isVisible());
        QVERIFY(form.game.Idle);
    }

    // Dragging the title label with the left button moves the window, at the
    // window's own size and enlarged.
    void drag_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("press");  // in the window's pixels at 1x
        QTest::addColumn<bool>("moves");
        QTest::addColumn<int>("scale");
        for (int scale : {1, 2}) {
            const char* at = scale == 1 ? "" : " at 2x";
            QTest::addRow("left on the title%s", at)
                << int(Qt::LeftButton) << QPoint(20, 10) << true << scale;
            QTest::addRow("left at the title's far end%s", at)
                << int(Qt::LeftButton) << QPoint(88, 18) << true << scale;
            QTest::addRow("right on the title%s", at)
                << int(Qt::RightButton) << QPoint(20, 10) << false << scale;
            QTest::addRow("middle on the title%s", at)
                << int(Qt::MiddleButton) << QPoint(20, 10) << false << scale;
            QTest::addRow("left on the title bar beside it%s", at)
                << int(Qt::LeftButton) << QPoint(94, 10) << false << scale;
        }
    }

    void drag() {
        QFETCH(int, button);
        QFETCH(QPoint, press);
        QFETCH(bool, moves);
        QFETCH(int, scale);
        ScratchMainform form;
        form.SetWindowScale(scale);
        QVERIFY(form.Shown());
        press *= scale;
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
