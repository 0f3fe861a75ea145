// The games kept, from the real main window's menu: the Watch list's last
// game, with a history and without; the Games view's list, newest first
// with the table's games and practice marked, its figures as StatsOf gives
// them, its chart's bars, watching a game from it by the keyboard; the
// player's clock nine hours ahead of UTC. The view is whole and centred
// over the game at every size (test_boxes).
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

#include "app/games_view.h"
#include "support/kept_games.h"
#include "support/menu_watch.h"
#include "support/scratch_mainform.h"
#include "view/score_chart.h"

namespace {

// Games that ended a minute apart, the first the oldest.
bool KeepAll(const GameHistory& history, const std::vector<FixtureGame>& games) {
    for (size_t i = 0; i < games.size(); ++i)
        if (!KeepGame(history, HeaderOnly(), SomeEnd + int64_t(i) * 60000, games[i])) return false;
    return true;
}

// The player in the game's menu, as the keyboard works it: W opens the
// Watch list, where `key` is pressed, and W in the menu of a recording that
// opens watches it; then, in the Games view if that opens, `inView` (which
// closes it, or else it is closed). What the Watch
// list offered is kept, and the menu's own entries if the list cannot open.
class WatchMenu : public QObject {
  public:
    WatchMenu(Qt::Key key, std::function<void(TGamesView&)> inView = {})
        : key_(key), inView_(std::move(inView)) {
        timer_.callOnTimeout(this, [this] { Step(); });
        timer_.start(10);
    }
    QStringList offered;
    QStringList menu;
    bool viewSeen = false;

  private:
    void Step() {
        if (auto* view = qobject_cast<TGamesView*>(QApplication::activeModalWidget())) {
            if (viewSeen) return;
            viewSeen = true;
            if (inView_) inView_(*view);
            if (view->isVisible()) view->reject();
            return;
        }
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!open) return;
        if (open->objectName() == "gameMenu" && menu.isEmpty()) {
            menu = EntriesOf(*open);
            const QList<QAction*> entries = open->actions();
            const bool canWatch = std::any_of(entries.begin(), entries.end(), [](QAction* entry) {
                return entry->menu() && entry->menu()->objectName() == "watchMenu" &&
                       entry->isEnabled();
            });
            QTest::keyClick(open, canWatch ? Qt::Key_W : Qt::Key_Escape);
        } else if (open->objectName() == "watchMenu" && offered.isEmpty()) {
            offered = EntriesOf(*open);
            QTest::keyClick(open, key_);
        } else if (open->objectName() == "recordingMenu") {
            QTest::keyClick(open, Qt::Key_W);  // the recording's own menu: watching it
        }
    }

    Qt::Key key_;
    std::function<void(TGamesView&)> inView_;
    QTimer timer_;
};

// The view's list, row by row, its columns separated by " | ".
QStringList Rows(const TGamesView& view) {
    const auto* list = view.findChild<QTreeWidget*>("gamesList");
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList columns;
        for (int c = 0; c < list->columnCount(); ++c) columns << list->topLevelItem(i)->text(c);
        rows << columns.join(" | ");
    }
    return rows;
}

QString Figure(const TGamesView& view, const char* name) {
    return view.findChild<QLabel*>(name)->text();
}

// The height of each bar of the chart at 1x, from the left, up to the last bar.
QList<int> BarHeights(const QImage& chart) {
    QList<int> heights;
    const QRgb sky = chart.pixel(ScoreChart::BarSlot(0).topRight() + QPoint(1, 0));
    for (int i = 0; i < ScoreChart::Bars; ++i) {
        const QRect slot = ScoreChart::BarSlot(i);
        int height = 0;
        while (height < slot.height() && chart.pixel(slot.x(), slot.bottom() - height) != sky)
            ++height;
        heights << height;
    }
    while (!heights.isEmpty() && heights.back() == 0) heights.removeLast();
    return heights;
}

void Speak(Tmainform& w, LanguageChoice language) {
    PlayerOptions options = w.Options();
    options.language = language;
    w.ApplyOptions(options);
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<int32_t>)

class TestGamesView : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // "Last game" heads the Watch list, greyed while no game is kept, with
    // the Games view below it: then, with the table's entries recorded
    // neither, the Watch entry is greyed as a whole. With games kept, it
    // watches the newest, and a running game waits, paused.
    void lastGame_data() {
        QTest::addColumn<bool>("kept");
        QTest::newRow("no game kept") << false;
        QTest::newRow("games kept") << true;
    }
    void lastGame() {
        QFETCH(bool, kept);
        ScratchMainform w;
        Speak(w, LanguageChoice::English);
        QVERIFY(w.InFront());
        if (kept) QVERIFY(KeepWatchable(HistoryOf(w)));
        w.game.FormKeyDown(VK_RETURN);
        WatchMenu player(Qt::Key_L);
        w.OpenMenu();
        if (!kept) {
            QVERIFY2(player.menu.contains("&Watch (disabled)"),
                     qPrintable(player.menu.join(" | ")));
            QCOMPARE(player.offered, QStringList());
            QVERIFY(!w.watch.Watching());
            QVERIFY(!w.Paused());
            return;
        }
        QCOMPARE(player.offered, (QStringList{QString::fromUtf8("&Last game  ✓"), "&Games…"}));
        QVERIFY(w.watch.Watching());
        QVERIFY(w.Paused());
        QCOMPARE(Watched(w), std::string("G3"));
        QTest::keyClick(&w, Qt::Key_Escape);
        QTRY_VERIFY(!w.watch.Watching());
        QVERIFY(w.Paused());
    }

    // The view lists every game kept, the newest first, the ones whose
    // score entered the table marked with their place and practice games
    // as such, each checked (these have nothing but a header); beside them the figures StatsOf
    // gives over the history, and the chart of its last scores. A running game waits, paused, and
    // stays so.
    void listAndFigures() {
        ScratchMainform w;
        Speak(w, LanguageChoice::English);
        QVERIFY(w.InFront());
        const std::vector<FixtureGame> games{
            {1200, 61999, 2, false, 3},  // 2026-12-20 07:59 on the player's clock
            {30, 500, 0, true, 0},       // practice, the best score ignored
            {0, 4000, 0, false, 0},      {980, 3'723'000, 0, false, 1},
            {2500, 125000, 1, false, 5}, {700, 59999, 0, false, 2}};
        QVERIFY(KeepAll(HistoryOf(w), games));
        const HistoryStats stats = StatsOf(HistoryOf(w).List());
        w.game.FormKeyDown(VK_RETURN);
        QStringList rows, figures;
        QImage chart;
        WatchMenu player(Qt::Key_G, [&](TGamesView& view) {
            rows = Rows(view);
            for (const char* name :
                 {"gamesPlayed", "timePlayed", "bestScore", "bestChain", "meanLast10", "meanAll"})
                figures << Figure(view, name);
            chart = view.findChild<TScoreChart*>("scoreChart")->picture();
            QTest::keyClick(view.focusWidget(), Qt::Key_Escape);
        });
        w.OpenMenu();
        QVERIFY(player.viewSeen);
        QCOMPARE(rows, (QStringList{"2026-12-20 08:04 | 700 | 0:59 |  | ✗",
                                    "2026-12-20 08:03 | 2500 | 2:05 | ★1 | ✗",
                                    "2026-12-20 08:02 | 980 | 1:02:03 |  | ✗",
                                    "2026-12-20 08:01 | 0 | 0:04 |  | ✗",
                                    "2026-12-20 08:00 | 30 | 0:00 | practice | ✗",
                                    "2026-12-20 07:59 | 1200 | 1:01 | ★2 | ✗"}));
        QCOMPARE(stats.games, 5);
        QCOMPARE(
            figures,
            (QStringList{QString::number(stats.games), "1:06:12", QString::number(stats.bestScore),
                         "5", QString::number(stats.meanLast10), QString::number(stats.meanAll)}));
        QCOMPARE(stats.bestScore, 2500);
        QCOMPARE(chart, DrawScoreChart(stats.lastScores));
        QCOMPARE(BarHeights(chart), (QList<int>{22, 0, 18, ScoreChart::Sky.height(), 13}));
        QVERIFY(!w.watch.Watching());
        QVERIFY(w.Paused());
    }

    // The chart's bars follow the scores, the oldest at the left: each as
    // high as its share of the best, rounded up, the best reaching the top;
    // of more than 50 scores the last 50; nothing scored, no bar.
    void chartFollowsTheScores_data() {
        QTest::addColumn<std::vector<int32_t>>("scores");
        QTest::addColumn<QList<int>>("heights");
        QTest::addColumn<int>("best");  // the bar in the moon's yellow
        const int top = ScoreChart::Sky.height();
        QTest::newRow("none") << std::vector<int32_t>{} << QList<int>{} << -1;
        QTest::newRow("nothing scored") << std::vector<int32_t>{0, 0} << QList<int>{} << -1;
        QTest::newRow("one game") << std::vector<int32_t>{12} << QList<int>{top} << 0;
        QTest::newRow("the best in the middle")
            << std::vector<int32_t>{100, 4400, 2200, 1} << QList<int>{1, top, top / 2, 1} << 1;
        std::vector<int32_t> sixty;
        QList<int> lastFifty;
        for (int32_t i = 1; i <= 60; ++i) {
            sixty.push_back(i == 5 ? 1'000'000 : i * 10);  // the best of all, before the last 50
            if (i > 10) lastFifty << (i * 10 * top + 599) / 600;
        }
        QTest::newRow("sixty games") << sixty << lastFifty << 49;
    }
    void chartFollowsTheScores() {
        QFETCH(std::vector<int32_t>, scores);
        QFETCH(QList<int>, heights);
        QFETCH(int, best);
        const QImage chart = DrawScoreChart(scores);
        QCOMPARE(chart.size(), ScoreChart::Size);
        QCOMPARE(BarHeights(chart), heights);
        const auto colour = [&](int bar) {
            const QRect slot = ScoreChart::BarSlot(bar);
            return chart.pixel(slot.x(), slot.bottom());
        };
        for (int i = 0; i < heights.size(); ++i)
            if (i != best) QVERIFY(colour(i) != colour(best));
    }

    // A game is watched from the view by Enter (and so by A), after the
    // arrows have gone to it; Escape leaves it without a word. The game
    // that ran waits, paused, either way.
    void watchedFromTheView_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("watched");  // the row, the newest 0; -1 none
        QTest::newRow("Enter, the newest") << QList<int>{Qt::Key_Return} << 0;
        QTest::newRow("down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << 2;
        QTest::newRow("down and up") << QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Enter} << 0;
        QTest::newRow("Escape") << QList<int>{Qt::Key_Down, Qt::Key_Escape} << -1;
    }
    void watchedFromTheView() {
        QFETCH(QList<int>, keys);
        QFETCH(int, watched);
        ScratchMainform w;
        Speak(w, LanguageChoice::Japanese);
        QVERIFY(w.InFront());
        QVERIFY(KeepWatchable(HistoryOf(w)));
        w.game.FormKeyDown(VK_RETURN);
        WatchMenu player(Qt::Key_G, [&](TGamesView& view) {
            QVERIFY(QTest::qWaitForWindowActive(&view));
            for (const int key : keys) QTest::keyClick(view.focusWidget(), Qt::Key(key));
        });
        w.OpenMenu();
        QVERIFY(player.viewSeen);
        QCOMPARE(w.watch.Watching(), watched >= 0);
        QVERIFY(w.Paused());
        if (watched < 0) return;
        QCOMPARE(Watched(w), "G" + std::to_string(3 - watched));
        w.watch.Stop();
        QVERIFY(w.Paused());
    }
};

int main(int argc, char* argv[]) {
    qputenv("TZ", "JST-9");  // the player's clock, nine hours ahead of UTC
    QApplication app(argc, argv);
    TestGamesView test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_games_view.moc"
