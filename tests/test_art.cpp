// The stored pictures: sizes, key colours, the colours the layout relies on, and frame pieces that
// join without a seam when the frame is stretched to a window's size.
#include <QDir>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QTest>

#include "view/art.h"
#include "view/icon.h"

#include <algorithm>
#include <cstdlib>

namespace {

QImage art(const QString& name) {
    return LoadArt(qPrintable(name + ".xpm"));
}

bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

bool contains(const QImage& img, QRgb colour) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == colour) return true;
    return false;
}

// Nearest-neighbour enlargement of a source rectangle onto a target rectangle.
void stretch(QImage& target, const QImage& src, QRect from, QRect to) {
    for (int y = 0; y < to.height(); ++y)
        for (int x = 0; x < to.width(); ++x)
            target.setPixel(to.x() + x, to.y() + y,
                            src.pixel(from.x() + x * from.width() / to.width(),
                                      from.y() + y * from.height() / to.height()));
}

void copy(QImage& target, const QImage& src, int x, int y) {
    stretch(target, src, src.rect(), QRect(x, y, src.width(), src.height()));
}

// The window frame assembled from its six pieces: corners copied, edges stretched from the
// columns 29-30 of the left corners and from the top row of the side pieces.
QImage assembleFrame(int w, int h) {
    const QImage lt = art("imagelt"), rt = art("imagert"), lb = art("imagelb"), rb = art("imagerb"),
                 l = art("imagel"), r = art("imager");
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    copy(img, lt, 0, 0);
    copy(img, rt, w - rt.width(), 0);
    copy(img, lb, 0, h - lb.height());
    copy(img, rb, w - rt.width(), h - lb.height());
    stretch(img, lt, QRect(lt.width() - 3, 0, 2, lt.height()),
            QRect(lt.width(), 0, w - lt.width() - rt.width(), lt.height()));
    stretch(img, lb, QRect(lb.width() - 3, 0, 2, lb.height()),
            QRect(lb.width(), h - lb.height(), w - lb.width() - rb.width(), lb.height()));
    stretch(img, l, QRect(0, 0, l.width(), 1),
            QRect(0, lt.height(), l.width(), h - lt.height() - lb.height()));
    stretch(img, r, QRect(0, 0, r.width(), 1),
            QRect(w - r.width(), lt.height(), r.width(), h - lt.height() - lb.height()));
    return img;
}

const QRgb kMagenta = qRgb(255, 0, 255);
const QRgb kLime = qRgb(0, 255, 0);

}  // namespace

class TestArt : public QObject {
    Q_OBJECT

  private slots:
    // The program carries every picture of view/art, pixel for pixel as drawn there.
    void compiledAsDrawn() {
        const QDir folder(WISPET_ART_DIR);
        const QStringList pictures = folder.entryList({"*.xpm"}, QDir::Files);
        QVERIFY(pictures.size() >= 13);
        for (const QString& name : pictures) {
            QImageReader reader(folder.filePath(name), "xpm");
            const QImage drawn = reader.read().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!drawn.isNull(), qPrintable(name));
            QCOMPARE(LoadArt(qPrintable(name)), drawn);
        }
        QVERIFY(LoadArt("missing.xpm").isNull());
    }

    // The icon in every size: the wisp tile, its key colour transparent, each
    // pixel a square of whole pixels.
    void iconIsTheWispEnlarged() {
        const QImage tile = WithTransparentKey(art("komasrc").copy(48, 0, 16, 16));
        QCOMPARE(tile.pixel(0, 15), qRgba(0, 0, 0, 0));
        for (int size : IconSizes) {
            const QImage want =
                tile.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            QCOMPARE(WispIcon(size).convertToFormat(QImage::Format_ARGB32), want);
        }
    }

    void loadsOpaqueAtItsSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("komasrc") << "komasrc" << QSize(96, 16);
        QTest::newRow("komasrc_safe") << "komasrc_safe" << QSize(96, 16);
        QTest::newRow("bk") << "bk" << QSize(96, 208);
        QTest::newRow("image2") << "image2" << QSize(108, 240);
        QTest::newRow("image3") << "image3" << QSize(24, 11);
        QTest::newRow("imagelt") << "imagelt" << QSize(32, 21);
        QTest::newRow("imagert") << "imagert" << QSize(32, 21);
        QTest::newRow("imagelb") << "imagelb" << QSize(32, 6);
        QTest::newRow("imagerb") << "imagerb" << QSize(32, 6);
        QTest::newRow("imagel") << "imagel" << QSize(6, 15);
        QTest::newRow("imager") << "imager" << QSize(6, 15);
        QTest::newRow("close") << "close" << QSize(16, 16);
        QTest::newRow("next") << "next" << QSize(16, 16);
        QTest::newRow("link") << "link" << QSize(16, 16);
    }
    void loadsOpaqueAtItsSize() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage img = art(name);
        QVERIFY2(!img.isNull(), qPrintable(name));
        QCOMPARE(img.size(), size);
        QVERIFY(!img.hasAlphaChannel());
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) QCOMPARE(qAlpha(img.pixel(x, y)), 255);
    }

    // Background pixels are exactly magenta; nothing else in a tile comes anywhere near it, so
    // no stray almost-magenta pixel shows opaque around a figure.
    void tileBackgroundIsExactKey_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("tile");
        for (const QString sheet : {"komasrc", "komasrc_safe"})
            for (int t = 0; t <= 4; ++t)
                QTest::newRow(QString("%1 %2").arg(sheet).arg(t).toUtf8()) << sheet << t;
    }
    void tileBackgroundIsExactKey() {
        QFETCH(QString, sheet);
        QFETCH(int, tile);
        const QImage t = art(sheet).copy(16 * tile, 0, 16, 16);
        int key = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb p = t.pixel(x, y);
                if (p == kMagenta)
                    ++key;
                else
                    QVERIFY2(!near(p, kMagenta, 60),
                             qPrintable(QString("near-magenta at %1,%2").arg(x).arg(y)));
            }
        QVERIFY(key > 0);
        QVERIFY(key < 16 * 16 / 2);
        QCOMPARE(t.pixel(0, 15), kMagenta);
    }

    // The commonest colour of each figure tells the four pieces apart: orange, grey-white, pink
    // and blue (hue -1: unsaturated and light), in the colour-safe look too.
    void figureMainColour_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("hue");
        for (const char* sheet : {"komasrc", "komasrc_safe"}) {
            QTest::addRow("%s ball", sheet) << sheet << 0 << 38;
            QTest::addRow("%s ghost", sheet) << sheet << 1 << -1;
            QTest::addRow("%s pink creature", sheet) << sheet << 2 << 330;
            QTest::addRow("%s wisp", sheet) << sheet << 3 << 220;
        }
    }
    void figureMainColour() {
        QFETCH(QString, sheet);
        QFETCH(int, tile);
        QFETCH(int, hue);
        const QImage t = art(sheet).copy(16 * tile, 0, 16, 16);
        QHash<QRgb, int> count;
        QRgb main = kMagenta;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb p = t.pixel(x, y);
                if (p != kMagenta && ++count[p] > count.value(main)) main = p;
            }
        const QColor c(main);
        if (hue < 0) {
            QVERIFY2(c.hsvSaturation() < 40 && c.value() > 200, qPrintable(c.name()));
        } else {
            QVERIFY2(std::abs(c.hsvHue() - hue) < 25, qPrintable(c.name()));
            QVERIFY2(c.hsvSaturation() > 100, qPrintable(c.name()));
        }
    }

    void navyTile() {
        const QImage t = art("komasrc").copy(80, 0, 16, 16);
        QCOMPARE(t.pixel(0, 0), qRgb(0, 25, 80));
        QCOMPARE(t.pixel(15, 15), qRgb(0, 25, 80));
        QVERIFY(!contains(t, kMagenta));
    }

    void transparentCorner_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRgb>("key");
        QTest::newRow("image3") << "image3" << kMagenta;
        QTest::newRow("link") << "link" << kMagenta;
        QTest::newRow("close") << "close" << kLime;
    }
    void transparentCorner() {
        QFETCH(QString, name);
        QFETCH(QRgb, key);
        const QImage img = art(name);
        const int r = img.width() - 1, b = img.height() - 1;
        QCOMPARE(img.pixel(0, b), key);
        QCOMPARE(img.pixel(0, 0), key);
        QCOMPARE(img.pixel(r, 0), key);
        QCOMPARE(img.pixel(r, b), key);
        int figure = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) figure += img.pixel(x, y) != key;
        QVERIFY(figure > 0);
    }

    void glyphColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("Next letters") << "image3" << qRgb(255, 255, 255);
        QTest::newRow("Next outline") << "image3" << qRgb(229, 22, 22);
        QTest::newRow("close cross") << "close" << qRgb(255, 255, 255);
        QTest::newRow("close shadow") << "close" << qRgb(63, 57, 51);
        QTest::newRow("sky") << "bk" << qRgb(0, 25, 80);
        QTest::newRow("frame title") << "imagelt" << qRgb(229, 22, 22);
        QTest::newRow("frame lit") << "imagelt" << qRgb(236, 54, 54);
        QTest::newRow("frame lit 2") << "imagel" << qRgb(236, 49, 49);
        QTest::newRow("frame inner line") << "imagel" << qRgb(7, 1, 1);
        QTest::newRow("frame shade") << "imagerb" << qRgb(211, 20, 20);
        QTest::newRow("frame shade 2") << "imager" << qRgb(179, 17, 17);
        QTest::newRow("frame shade 3") << "imagerb" << qRgb(126, 12, 12);
    }
    void glyphColours() {
        QFETCH(QString, name);
        QFETCH(QRgb, colour);
        QVERIFY(contains(art(name), colour));
    }

    void linkIsTileZero() { QCOMPARE(art("link"), art("komasrc").copy(0, 0, 16, 16)); }

    void skyFillsTheBackgroundTop() {
        const QImage bk = art("bk");
        QCOMPARE(bk.pixel(0, 0), qRgb(0, 25, 80));
        int sky = 0;
        for (int y = 0; y < bk.height(); ++y)
            for (int x = 0; x < bk.width(); ++x) sky += bk.pixel(x, y) == qRgb(0, 25, 80);
        QVERIFY(sky > bk.width() * bk.height() / 2);
    }

    void bricksOnlyInTheLedge() {
        const QImage panel = art("image2");
        const QRgb shades[3] = {qRgb(157, 81, 37), qRgb(97, 50, 23), qRgb(78, 41, 19)};
        const QRect ledge(5, 224, 98, 15);
        int seen[3] = {0, 0, 0};
        for (int y = 0; y < panel.height(); ++y)
            for (int x = 0; x < panel.width(); ++x) {
                const QRgb p = panel.pixel(x, y);
                const int shade = int(std::find(shades, shades + 3, p) - shades);
                if (ledge.contains(x, y)) {
                    QVERIFY2(shade < 3, qPrintable(QString("%1,%2").arg(x).arg(y)));
                    ++seen[shade];
                } else {
                    QCOMPARE(p, qRgb(0, 0, 0));
                }
            }
        for (int s : seen) QVERIFY(s > 0);
    }

    // The strips that get stretched must equal their neighbours in the corner pieces.
    void edgesJoinCorners_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QRect>("stripA");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QRect>("stripB");
        QTest::newRow("top 29-30")
            << "imagelt" << QRect(29, 0, 1, 21) << "imagelt" << QRect(30, 0, 1, 21);
        QTest::newRow("top 30-31")
            << "imagelt" << QRect(30, 0, 1, 21) << "imagelt" << QRect(31, 0, 1, 21);
        QTest::newRow("top meets right corner")
            << "imagelt" << QRect(30, 0, 1, 21) << "imagert" << QRect(0, 0, 1, 21);
        QTest::newRow("bottom 29-30")
            << "imagelb" << QRect(29, 0, 1, 6) << "imagelb" << QRect(30, 0, 1, 6);
        QTest::newRow("bottom 30-31")
            << "imagelb" << QRect(30, 0, 1, 6) << "imagelb" << QRect(31, 0, 1, 6);
        QTest::newRow("bottom meets right corner")
            << "imagelb" << QRect(30, 0, 1, 6) << "imagerb" << QRect(0, 0, 1, 6);
        QTest::newRow("left under top corner")
            << "imagel" << QRect(0, 0, 6, 1) << "imagelt" << QRect(0, 20, 6, 1);
        QTest::newRow("left over bottom corner")
            << "imagel" << QRect(0, 0, 6, 1) << "imagelb" << QRect(0, 0, 6, 1);
        QTest::newRow("right under top corner")
            << "imager" << QRect(0, 0, 6, 1) << "imagert" << QRect(26, 20, 6, 1);
        QTest::newRow("right over bottom corner")
            << "imager" << QRect(0, 0, 6, 1) << "imagerb" << QRect(26, 0, 6, 1);
    }
    void edgesJoinCorners() {
        QFETCH(QString, a);
        QFETCH(QRect, stripA);
        QFETCH(QString, b);
        QFETCH(QRect, stripB);
        QCOMPARE(art(a).copy(stripA), art(b).copy(stripB));
    }

    // The assembled frame: a dark outline all round, the near-black line along the inside, the
    // red title bar and bands in between, the interior left white.
    void assembledFrame_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("main window") << QSize(120, 267);
        QTest::newRow("name dialog") << QSize(161, 129);
    }
    void assembledFrame() {
        QFETCH(QSize, size);
        const int w = size.width(), h = size.height();
        const QImage img = assembleFrame(w, h);
        const QRect interior(6, 21, w - 12, h - 27);
        const QRect innerLine = interior.adjusted(-1, -1, 1, 1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb p = img.pixel(x, y);
                const QString at = QString("%1,%2").arg(x).arg(y);
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                    QVERIFY2(near(p, qRgb(0, 0, 0), 16), qPrintable(at));
                else if (interior.contains(x, y))
                    QVERIFY2(p == qRgb(255, 255, 255), qPrintable(at));
                else if (innerLine.contains(x, y))
                    QVERIFY2(p == qRgb(7, 1, 1), qPrintable(at));
                else
                    QVERIFY2(qRed(p) >= 120 && qGreen(p) < 60 && qBlue(p) < 60, qPrintable(at));
            }
        // The title bar's face behind the label and the close button is solid red.
        for (int y = 3; y <= 17; ++y)
            for (int x = 10; x < w - 10; ++x) QCOMPARE(img.pixel(x, y), qRgb(229, 22, 22));
    }
};

QTEST_GUILESS_MAIN(TestArt)
#include "test_art.moc"
