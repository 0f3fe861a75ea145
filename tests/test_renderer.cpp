#include <QLabel>
#include <QTest>

#include "app/u1.h"
#include "support/scratch_mainform.h"
#include "view/art.h"
#include "view/picture.h"
#include "view/renderer.h"

namespace {

constexpr QRgb Magenta = 0xffff00ff;

QRgb TileColor(int t) {
    return qRgb(40 * t + 20, 255 - 40 * t, 60);
}

// Tiles of one solid colour each, with a one-pixel magenta border.
SpriteSheet SolidSheet() {
    QImage sheet(96, 16, QImage::Format_RGB32);
    sheet.fill(Magenta);
    for (int t = 0; t < 6; ++t)
        for (int y = 1; y < 15; ++y)
            for (int x = 1; x < 15; ++x) sheet.setPixel(16 * t + x, y, TileColor(t));
    SpriteSheet sprites{sheet, {}};
    sprites.PrepareSprites();
    return sprites;
}

QImage Backdrop() {
    QImage bk(96, 208, QImage::Format_RGB32);
    for (int y = 0; y < 208; ++y)
        for (int x = 0; x < 96; ++x) bk.setPixel(x, y, qRgb(x, y, 200));
    return bk;
}

// Places a tile, as drawn: its 14 x 14 interior over the picture, clipped.
struct Draw {
    int x, y, tile;
};

Board EmptyBoard() {
    Board board;
    ClearWell(board);
    return board;
}

Piece Falling(int x, int y, int color) {
    return Piece{x, y, color, true};
}

}  // namespace

Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(Piece)
Q_DECLARE_METATYPE(QList<Draw>)

class TestRenderer : public QObject {
    Q_OBJECT

  private slots:
    void playfield_data() {
        QTest::addColumn<Board>("board");
        QTest::addColumn<Piece>("pieceA");
        QTest::addColumn<Piece>("pieceB");
        QTest::addColumn<QList<Draw>>("expected");  // bottom to top

        const Piece resting{40, 40, 2, false};
        QTest::newRow("empty board shows the background")
            << EmptyBoard() << resting << resting << QList<Draw>{};

        Board board = EmptyBoard();
        board.set(0, 12, 1);
        board.set(1, 12, Stone);
        board.set(1, 11, 2);
        board.set(5, 0, 3);
        board.set(2, -1, 0);  // hidden rows and the floor row are never drawn
        board.set(3, -2, Stone);
        board.set(4, 13, 1);
        QTest::newRow("cells, stones, then the pair with B on top")
            << board << Falling(8, 168, 0) << Falling(16, 172, 3)
            << QList<Draw>{{80, 0, 3},   {16, 176, 2}, {0, 192, 1},
                           {16, 192, 4}, {8, 168, 0},  {16, 172, 3}};
        QTest::newRow("a piece over a stone hides it")
            << board << Falling(16, 188, 2) << resting
            << QList<Draw>{{80, 0, 3}, {16, 176, 2}, {0, 192, 1}, {16, 192, 4}, {16, 188, 2}};
        QTest::newRow("piece at y -16 is invisible")
            << EmptyBoard() << Falling(32, -16, 1) << Falling(48, -16, 2) << QList<Draw>{};
        QTest::newRow("piece at y -8 shows its lower half")
            << EmptyBoard() << Falling(32, -8, 1) << Falling(48, -16, 2)
            << QList<Draw>{{32, -8, 1}};
        QTest::newRow("piece at y 192 covers row 12")
            << EmptyBoard() << Falling(80, 192, 0) << resting << QList<Draw>{{80, 192, 0}};
    }

    void playfield() {
        QFETCH(Board, board);
        QFETCH(Piece, pieceA);
        QFETCH(Piece, pieceB);
        QFETCH(QList<Draw>, expected);

        const QImage bk = Backdrop();
        QImage ura(96, 208, QImage::Format_RGB32);
        ura.fill(Qt::green);
        ComposePlayfield(ura, bk, board, pieceA, pieceB, SolidSheet());

        QImage want = bk;
        for (const Draw& d : expected)
            for (int y = 1; y < 15; ++y)
                for (int x = 1; x < 15; ++x)
                    if (want.rect().contains(d.x + x, d.y + y))
                        want.setPixel(d.x + x, d.y + y, TileColor(d.tile));
        QCOMPARE(ura, want);
    }

    void gauge_data() {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("landings");
        QTest::newRow("T 13, L 0") << 13 << 0;
        QTest::newRow("T 13, L 13") << 13 << 13;
        QTest::newRow("T 4, L 2") << 4 << 2;
    }

    void gauge() {
        QFETCH(int, threshold);
        QFETCH(int, landings);
        QImage gauge(28, 9, QImage::Format_RGB32);
        gauge.fill(Qt::green);
        DrawGauge(gauge, threshold, landings);

        const int frameWidth = 2 * threshold + 2;
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 28; ++x) {
                QRgb want = qRgb(0, 0, 0);
                if (x < frameWidth) {
                    const bool outline = x == 0 || x == frameWidth - 1 || y == 0 || y == 8;
                    if (outline)
                        want = qRgb(255, 255, 255);
                    else if (x <= 2 * landings)
                        want = qRgb(255, 0, 0);
                }
                if (gauge.pixel(x, y) != want) QFAIL(qPrintable(QString("%1,%2").arg(x).arg(y)));
            }
        }
    }

    void gaugeSpotChecks() {
        QImage gauge(28, 9, QImage::Format_RGB32);
        DrawGauge(gauge, 4, 2);
        QCOMPARE(gauge.pixel(9, 4), qRgb(255, 255, 255));
        QCOMPARE(gauge.pixel(4, 7), qRgb(255, 0, 0));
        QCOMPARE(gauge.pixel(5, 1), qRgb(0, 0, 0));
        QCOMPARE(gauge.pixel(10, 0), qRgb(0, 0, 0));
    }

    void previewTile() {
        const QImage stored = LoadArt("komasrc.xpm");
        SpriteSheet sprites{stored, {}};
        sprites.PrepareSprites();
        const QImage box = PreviewTile(sprites, 3);
        QCOMPARE(box.size(), QSize(16, 16));
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb s = stored.pixel(48 + x, y);
                QCOMPARE(box.pixel(x, y), s == Magenta ? qRgb(0, 0, 0) : s);
            }
        }
    }

    // The window draws the game's state into its controls.
    void renderBoardInWindow_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("text");
        QTest::newRow("score 0") << 0 << QString::fromUtf8("0 点");
        QTest::newRow("six digits") << 123456 << QString::fromUtf8("123456 点");
    }

    void renderBoardInWindow() {
        QFETCH(int, score);
        QFETCH(QString, text);
        ScratchMainform form;
        form.Timer1.stop();
        Game& game = form.game;
        game.board = EmptyBoard();
        game.board.set(2, 12, 1);
        game.board.set(3, 12, Stone);
        game.PieceA = Falling(32, 100, 0);
        game.PieceB = Falling(40, 108, 3);
        game.Score = score;
        game.LandingCount = 5;
        game.RiseThreshold = 9;
        form.RenderBoard();

        SpriteSheet sprites{LoadArt("komasrc.xpm"), {}};
        sprites.PrepareSprites();
        QImage want(96, 208, QImage::Format_RGB32);
        ComposePlayfield(want, LoadArt("bk.xpm"), game.board, game.PieceA, game.PieceB, sprites);
        QCOMPARE(form.findChild<TImage*>("main")->picture(), want);

        QImage gauge(28, 9, QImage::Format_RGB32);
        DrawGauge(gauge, 9, 5);
        QCOMPARE(form.findChild<TImage*>("deathbar")->picture(), gauge);

        const QLabel* labelp = form.findChild<QLabel*>("Labelp");
        QCOMPARE(labelp->text(), text);
        QCOMPARE(labelp->x() + labelp->width(), 109);
        QCOMPARE(labelp->y(), 248);
        QCOMPARE(labelp->height(), 12);
        QCOMPARE(labelp->width(), labelp->fontMetrics().horizontalAdvance(text));

        form.ShowPreviewTile(1, 2);
        form.ShowPreviewTile(2, 0);
        QCOMPARE(form.findChild<TImage*>("next1")->picture(), PreviewTile(sprites, 2));
        QCOMPARE(form.findChild<TImage*>("next2")->picture(), PreviewTile(sprites, 0));
    }
};

QTEST_MAIN(TestRenderer)
#include "test_renderer.moc"
