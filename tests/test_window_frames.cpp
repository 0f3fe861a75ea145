// What the window shows after each redraw: the whole picture, however little
// of it a redraw paints, at the window's own size and enlarged; and a
// recording watched fast, drawn at most once for each refresh of the screen,
// ends on its last picture.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QtTest>
#include <functional>
#include <vector>

#include "support/scratch_mainform.h"
#include "tools/bot/bot.h"
#include "view/art.h"
#include "view/draw_pace.h"
#include "view/picture.h"
#include "view/renderer.h"

namespace {

// The part of the window that `control` covers, as the screen shows it now
// (the window's backing store) and as the window draws it afresh.
struct Shown {
    QImage screen;
    QImage fresh;
};
Shown ShownOf(QWidget& window, const QWidget* control) {
    const QRect area(control->mapTo(&window, QPoint(0, 0)), control->size());
    const auto part = [&](const QPixmap& whole) {
        return whole.toImage().convertToFormat(QImage::Format_RGB32).copy(area);
    };
    return {part(window.screen()->grabWindow(window.winId())), part(window.grab())};
}

// Counts the paint events of a control.
class PaintCount : public QObject {
  public:
    explicit PaintCount(QWidget* control) { control->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// A game of the bot's: 300 ticks, then ended early, its score in the table.
std::string BotRecording() {
    BotGame bot(7);
    bot.game().recorder.on = true;
    bot.Play(300);
    bot.game().EndEarly();
    return RecordingText(bot.game().recorder.Current(), "1.0");
}

QString Mark(const QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && label->text().endsWith(QString::fromUtf8("×")))
            return label->text();
    return {};
}

}  // namespace

class TestWindowFrames : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // After every redraw of a pair falling, moving, landing, a group going
    // and the gauge filling, the playfield and the gauge on screen are what
    // the window draws afresh, and the playfield is the composed picture.
    void redrawsLeaveTheWholePicture_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << 1;
        QTest::newRow("3x") << 3;
    }
    void redrawsLeaveTheWholePicture() {
        QFETCH(int, scale);
        ScratchMainform w;
        w.Timer1.stop();
        w.SetWindowScale(scale);
        QVERIFY(w.Shown());
        Game& game = w.game;
        ClearWell(game);
        SetRow(game.board, 11, "1.....");
        SetRow(game.board, 12, "00.1.s");
        game.PieceA = {48, -16, 2, true};
        game.PieceB = {48, -32, 3, true};
        SpriteSheet sprites{LoadArt("komasrc.xpm"), {}};
        sprites.PrepareSprites();
        const QImage bk = LoadArt("bk.xpm");
        const auto* main = w.findChild<TImage*>("main");
        const auto* gauge = w.findChild<TImage*>("deathbar");
        const std::vector<std::pair<const char*, std::function<void()>>> steps = {
            {"as it is", [] {}},
            {"again, unchanged", [] {}},
            {"the pair enters", [&] { game.PieceA.Y = game.PieceB.Y = -8; }},
            {"falls three pixels", [&] { game.PieceA.Y += 3, game.PieceB.Y += 3; }},
            {"moves left", [&] { game.PieceA.X -= 16, game.PieceB.X -= 16; }},
            {"turns over", [&] { std::swap(game.PieceA.Y, game.PieceB.Y); }},
            {"lands in the corner",
             [&] {
                 game.PieceA = {0, 176, 1, false};
                 game.board.set(0, 10, 1);
             }},
            {"the group goes",
             [&] {
                 SetRow(game.board, 10, "......");
                 SetRow(game.board, 11, "......");
                 game.board.set(0, 12, Empty);
             }},
            {"the gauge fills", [&] { game.LandingCount = 7; }},
            {"a stone row rises", [&] { SetRow(game.board, 12, "ssssss"); }},
            {"the well empties",
             [&] {
                 ClearWell(game);
                 game.PieceB.Falling = false;
             }},
        };
        for (const auto& [what, change] : steps) {
            change();
            w.RenderBoard();
            QImage composed(96, 208, QImage::Format_RGB32);
            ComposePlayfield(composed, bk, game.board, game.PieceA, game.PieceB, sprites);
            QVERIFY2(main->picture() == composed, what);
            for (const QWidget* control :
                 {static_cast<const QWidget*>(main), static_cast<const QWidget*>(gauge)}) {
                const Shown shown = ShownOf(w, control);
                QVERIFY2(!shown.screen.isNull(), what);
                QVERIFY2(shown.screen == shown.fresh, what);
            }
        }
    }

    // At 8x a recording makes more than 60 ticks a second; the playfield is
    // drawn at most once for each refresh of the screen (the few paints of
    // the mark above it aside), and the last picture is on screen at the end.
    void fastWatchingEndsOnItsLastPicture() {
        ScratchMainform w;
        w.Timer1.stop();
        QVERIFY(w.Shown());
        std::string why;
        QVERIFY2(w.watch.Start(BotRecording(), why), why.c_str());
        const auto* main = w.findChild<TImage*>("main");
        for (int i = 0; i < 3; ++i) QTest::keyClick(&w, Qt::Key_Right);
        QCOMPARE(Mark(w), QString::fromUtf8("▶ 8×"));
        PaintCount paints(const_cast<TImage*>(main));
        QElapsedTimer watched;
        watched.start();
        QTRY_COMPARE_WITH_TIMEOUT(Mark(w), QString::fromUtf8("■ 8×"), 20000);
        const double seconds = watched.elapsed() / 1000.0;
        QVERIFY2(seconds > 2, "the recording ran too fast to tell");
        const double refreshes = seconds * 1e9 / DrawPace(w, [] {}).RefreshNs();
        QVERIFY2(paints.count <= refreshes + 5,
                 qPrintable(QString("%1 paints in %2 s").arg(paints.count).arg(seconds)));

        QTest::qWait(100);
        QVERIFY(w.watch.Shown());
        const DrawnFrame& shown = *w.watch.Shown();
        SpriteSheet sprites{LoadArt("komasrc.xpm"), {}};
        sprites.PrepareSprites();
        QImage last(96, 208, QImage::Format_RGB32);
        ComposePlayfield(last, LoadArt("bk.xpm"), shown.board, shown.PieceA, shown.PieceB, sprites);
        QVERIFY(main->picture() == last);
        const Shown onScreen = ShownOf(w, main);
        QVERIFY(onScreen.screen == onScreen.fresh);
        QTest::keyClick(&w, Qt::Key_Escape);
        QTRY_VERIFY(!w.watch.Watching());
    }
};

QTEST_MAIN(TestWindowFrames)
#include "test_window_frames.moc"
