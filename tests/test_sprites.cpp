/*
 * Checks how a sprite sheet keyed on magenta is split into a mask and a colour image, and how one
 * tile is then drawn through them. Both tests build the same synthetic sheet and call
 * PrepareSprites before looking at anything. The drawing test paints on a patterned background and
 * compares the whole target with a result worked out pixel by pixel from an unprepared sheet.
 */
#include <QTest>

#include "view/sprites.h"

namespace {

// The alpha byte is ff because pixel() reports RGB32 images as opaque; without it no comparison
// would match.
constexpr QRgb Magenta = 0xffff00ff;

// A sheet whose tiles are magenta except a few known pixels and a block
// filling rows 8 to 15, each tile in its own colours.
QImage TestSheet() {
    QImage sheet(96, 16, QImage::Format_RGB32);
    sheet.fill(Magenta);
    for (int t = 0; t < 6; ++t) {
        const int x0 = 16 * t;
        sheet.setPixel(x0 + 3, 4, qRgb(0, 0, 0));
        // One step away from magenta in a single channel, so a key test with any tolerance would
        // lose these two pixels.
        sheet.setPixel(x0 + 5, 6, qRgb(254, 0, 255));
        sheet.setPixel(x0 + 7, 2, qRgb(255, 0, 254));
        sheet.setPixel(x0 + 0, 0, qRgb(40 * t, 200, 30));
        // Within a tile 10 * x + y differs for every pixel, as y spans only 8 values, so a shifted
        // copy shows up.
        for (int y = 8; y < 16; ++y)
            for (int x = 2; x < 14; ++x) sheet.setPixel(x0 + x, y, qRgb(30 * t, 100, 10 * x + y));
    }
    return sheet;
}

QImage Background(int w, int h) {
    QImage target(w, h, QImage::Format_RGB32);
    // qRgb keeps the low 8 bits: x = 39 gives 273, stored as 17. Columns and rows up to 40 still
    // get distinct colours.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) target.setPixel(x, y, qRgb(7 * x, 7 * y, 100));
    return target;
}

}  // namespace

class TestSprites : public QObject {
    Q_OBJECT

  private slots:
    void prepare() {
        SpriteSheet sprites{TestSheet(), {}};
        sprites.PrepareSprites();
        // A fresh sheet is the reference, since preparing turns the magenta pixels of komasrc
        // black.
        const QImage stored = TestSheet();
        QCOMPARE(sprites.km.size(), stored.size());
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 96; ++x) {
                const bool key = stored.pixel(x, y) == Magenta;
                QCOMPARE(sprites.km.pixel(x, y), key ? 0xffffffffu : 0xff000000u);
                QCOMPARE(sprites.komasrc.pixel(x, y), key ? 0xff000000u : stored.pixel(x, y));
            }
        }
    }

    void maskedDraw_data() {
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QPoint>("probe");  // a target pixel to check by name
        QTest::addColumn<QRgb>("probeColor");

        const QImage sheet = TestSheet();
        QTest::newRow("pure black is opaque") << 0 << 4 << 4 << QPoint(7, 8) << qRgb(0, 0, 0);
        QTest::newRow("near magenta is opaque")
            << 1 << 8 << 8 << QPoint(13, 14) << qRgb(254, 0, 255);
        QTest::newRow("magenta is transparent")
            << 1 << 8 << 8 << QPoint(9, 9) << Background(40, 40).pixel(9, 9);
        QTest::newRow("y -16 leaves the target unchanged")
            << 0 << 4 << -16 << QPoint(4, 0) << Background(40, 40).pixel(4, 0);
        // Target row 0 is tile row 8, and x 6 is tile column 2, the first pixel of the block.
        QTest::newRow("y -8 shows the lower half at the top")
            << 2 << 4 << -8 << QPoint(6, 0) << sheet.pixel(32 + 2, 8);
        QTest::newRow("stone tile masked alike")
            << 4 << 0 << 0 << QPoint(0, 0) << sheet.pixel(64, 0);
        QTest::newRow("clipped at the right and bottom")
            << 3 << 30 << 30 << QPoint(39, 39) << sheet.pixel(48 + 9, 9);
        // Tile column 5 lands on target column 0; columns 0 to 4 fall outside.
        QTest::newRow("clipped at the left")
            << 3 << -5 << 10 << QPoint(0, 10 + 8) << sheet.pixel(48 + 5, 8);
    }

    void maskedDraw() {
        QFETCH(int, tile);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QPoint, probe);
        QFETCH(QRgb, probeColor);

        SpriteSheet sprites{TestSheet(), {}};
        sprites.PrepareSprites();
        const QImage background = Background(40, 40);
        QImage target = background;
        sprites.DrawMaskedTile(target, x, y, tile);

        QCOMPARE(target.pixel(probe), probeColor);
        // Every pixel: the stored tile where it is not magenta, else the background.
        const QImage stored = TestSheet();
        for (int ty = 0; ty < target.height(); ++ty) {
            for (int tx = 0; tx < target.width(); ++tx) {
                const QPoint inTile(tx - x, ty - y);
                QRgb expected = background.pixel(tx, ty);
                // Tested before the sheet is read: a point outside the tile would otherwise fetch
                // a neighbouring tile's pixel.
                if (QRect(0, 0, 16, 16).contains(inTile)) {
                    const QRgb s = stored.pixel(16 * tile + inTile.x(), inTile.y());
                    if (s != Magenta) expected = s;
                }
                if (target.pixel(tx, ty) != expected)
                    QFAIL(qPrintable(QString("pixel %1,%2").arg(tx).arg(ty)));
            }
        }
    }
};

QTEST_MAIN(TestSprites)
#include "test_sprites.moc"
