// Every box of the game's, opened as the game opens it, at every size of
// the window from 1x to the largest and in fullscreen, in both languages:
// the list of controls (F1), and its list of the keys while a recording is
// watched, the dialog Controls (from the list's button), the Games view
// with a full history of long games and high scores, the question before a
// new game (Ctrl+N) and the box of a recording that could not be written.
// Each is whole: no scroll bar but the games list's own, every label and
// button at its full size, none over another, the labels of rows on one
// line and no line of a text broken; within the screen's available area,
// centred over the game, and of a size a window manager offers no way to
// change (openbox draws a handle under a box it may resize). A fitted box's
// words are never larger than the window's, and as large where there is
// room. Run on screens of several sizes, and on one under an X server with
// a window manager, which frames the boxes.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QTreeWidget>
#include <QtTest>

#include "app/bindings_dialog.h"
#include "app/controls_box.h"
#include "app/games_view.h"
#include "app/kept_table.h"
#include "support/fake_host.h"
#include "support/private_display.h"
#include "support/scratch_mainform.h"
#include "view/box_fit.h"
#include "view/error_box.h"
#include "view/score_chart.h"
#include "view/window_scale.h"

namespace {

enum class Box { Controls, ControlsWatching, Bindings, Games, NewGame, RecordingFailure };

// How large a fitted box's words are to be beside the window's.
enum class Words { AtMost, Same, Smaller };

QString Where(QRect r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect InBox(const QWidget* part, const QWidget& box) {
    return {part->mapTo(&box, QPoint()), part->size()};
}

// The pieces of a text that a line may not break, as the text's own
// language breaks it (Japanese between most characters).
QStringList Unbroken(const QString& text) {
    QStringList pieces;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype from = 0, to; (to = breaks.toNextBoundary()) > 0; from = to)
        pieces << text.mid(from, to - from).trimmed();
    return pieces;
}

bool Within(const QWidget* part, const QString& name) {
    for (; part; part = part->parentWidget())
        if (part->objectName() == name) return true;
    return false;
}

// The faults found, each a line that says where.
class Faults : public QStringList {
  public:
    void Expect(bool ok, const QString& fault) {
        if (!ok) append(fault);
    }
};

// The rules on a host whose table is kept as the window keeps it.
struct KeptHost : FakeHost {
    KeptTable* kept = nullptr;
    void HighScoresChanged() override { kept->Changed(); }
};

// A full history of the longest games with the highest scores.
std::vector<KeptGame> WidestGames() {
    std::vector<KeptGame> games;
    for (int i = 0; i < int(GameHistory::MostGames); ++i)
        games.push_back({"/history/" + std::to_string(i) + ".replay",
                         "2026-12-19T22:59:58.123Z",
                         {9'999'999 - i, 9'999'000, {400, 19, 72}, i % 7, i % 5 == 0, false}});
    return games;
}

// The Games view's own parts: its list's columns and rows whole,
// VisibleGames at a time, with a scroll bar for the rest; its chart
// enlarged whole, never beyond the window's size.
void GamesViewFaults(const QDialog& view, const QWidget& window, Faults& faults) {
    const auto* chart = view.findChild<TScoreChart*>("scoreChart");
    const int enlarged = chart->width() / ScoreChart::Size.width();
    faults.Expect(chart->size() == ScoreChart::Size * enlarged && enlarged >= 1 &&
                      enlarged <= ScaleOf(&window),
                  "the chart at " + Where(chart->geometry()));
    const auto* list = view.findChild<QTreeWidget*>("gamesList");
    faults.Expect(!list->horizontalScrollBar()->isVisible(), "the list scrolls sideways");
    faults.Expect(list->verticalScrollBar()->isVisible(), "the list does not scroll");
    int columns = 0;
    for (int c = 0; c < list->columnCount(); ++c) {
        faults.Expect(list->columnWidth(c) >= list->header()->sectionSizeHint(c),
                      QString("the list's heading %1 cut").arg(c));
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            const QModelIndex cell = list->model()->index(r, c);
            faults.Expect(list->columnWidth(c) >= list->sizeHintForIndex(cell).width(),
                          "the list's " + cell.data().toString() + " cut");
        }
        columns += list->columnWidth(c);
    }
    faults.Expect(columns <= list->viewport()->width(), "the list's columns beyond it");
    const int row = list->sizeHintForRow(0);
    faults.Expect(
        list->viewport()->height() == TGamesView::VisibleGames * row &&
            list->visualItemRect(list->topLevelItem(TGamesView::VisibleGames - 1)).bottom() ==
                list->viewport()->height() - 1,
        QString("the list %1 high for rows of %2").arg(list->viewport()->height()).arg(row));
}

// What is wrong with `box` as it is shown over `window`.
QStringList FaultsOf(Box kind, const QDialog& box, const QWidget& window, Words words) {
    Faults faults;
    const QRect frame = box.frameGeometry();
    faults.Expect(box.screen()->availableGeometry().contains(frame),
                  "beyond the screen: " + Where(frame));
    // Its own area centred over the game; a window manager's frame, which
    // the box learns of only once it is on the screen, around it.
    const QWidget* game = window.findChild<QWidget*>("Image1");
    const QPoint centre = QRect(game->mapToGlobal(QPoint(0, 0)), game->size()).center();
    const QPoint off = box.geometry().center() - centre;
    faults.Expect(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1,
                  QString("%1 not centred over the game at %2,%3")
                      .arg(Where(box.geometry()))
                      .arg(centre.x())
                      .arg(centre.y()));
    faults.Expect(box.minimumSize() == box.maximumSize(), "of a size the player may change");

    for (const QScrollBar* bar : box.findChildren<QScrollBar*>())
        faults.Expect(!bar->isVisible() || Within(bar, "gamesList"), "a scroll bar");

    // The text of the recording's box may break where its words let it, and
    // so may the question's on a screen too narrow for a sentence a line
    // (a message box is at most half as wide as its screen); the dialog
    // Controls' message likewise. No other label breaks a line.
    const bool fitted = kind != Box::NewGame && kind != Box::RecordingFailure;
    const bool narrow = box.screen()->size().width() < 800;
    const QStringList mayWrap = kind == Box::RecordingFailure || (kind == Box::NewGame && narrow)
                                    ? QStringList{"qt_msgbox_label"}
                                    : QStringList{"bindingsMessage"};
    const QList<QLabel*> labels = box.findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        const QString row = label->text() + " at " + Where(InBox(label, box));
        faults.Expect(label->isVisible(), "unseen: " + row);
        faults.Expect(box.rect().contains(InBox(label, box)), "beyond the box: " + row);
        if (mayWrap.contains(label->objectName())) {
            const int width = label->contentsRect().width();
            faults.Expect(label->height() >= label->heightForWidth(label->width()), "cut: " + row);
            for (const QString& word : Unbroken(label->text()))
                faults.Expect(label->fontMetrics().horizontalAdvance(word) <= width,
                              "a word wider than its line: " + word);
        } else {
            faults.Expect(label->width() >= label->sizeHint().width() &&
                              label->height() >= label->sizeHint().height(),
                          "cut: " + row);
            faults.Expect(!label->wordWrap(), "breaks its lines where they are long: " + row);
            if (fitted) faults.Expect(!label->text().contains('\n'), "more than a line: " + row);
        }
        for (const QLabel* other : labels)
            if (other != label && !label->isAncestorOf(other) && !other->isAncestorOf(label))
                faults.Expect(!InBox(label, box).intersects(InBox(other, box)),
                              row + " over " + other->text());
    }
    const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
    for (const QPushButton* button : buttons) {
        const QString what = button->text() + " at " + Where(InBox(button, box));
        faults.Expect(button->isVisible() && box.rect().contains(InBox(button, box)),
                      "unseen: " + what);
        faults.Expect(button->width() >= button->sizeHint().width() &&
                          button->height() >= button->sizeHint().height(),
                      "cut: " + what);
        for (const QPushButton* other : buttons)
            if (other != button)
                faults.Expect(!InBox(button, box).intersects(InBox(other, box)),
                              what + " over " + other->text());
    }

    if (fitted) {
        const int size = box.font().pixelSize(), full = window.font().pixelSize();
        faults.Expect(size <= full,
                      QString("words of %1 pixels, larger than the window's").arg(size));
        faults.Expect(words != Words::Same || size == full,
                      QString("words of %1 pixels where the window's %2 fit").arg(size).arg(full));
        faults.Expect(words != Words::Smaller || size < full,
                      QString("words of %1 pixels, as large as the window's").arg(size));
        // Smaller only where the box, a size larger, would no longer fit:
        // it fills its room across or down, but for a size's growth.
        const QSize room = BoxRoom(&window);
        faults.Expect(size == full || box.width() * 100 >= room.width() * 85 ||
                          box.height() * 100 >= room.height() * 85,
                      QString("words of %1 pixels, the box %2x%3 in room for %4x%5")
                          .arg(size)
                          .arg(box.width())
                          .arg(box.height())
                          .arg(room.width())
                          .arg(room.height()));
    }
    if (kind == Box::Controls) faults.Expect(labels.size() > 20, "rows missing");
    if (kind == Box::Bindings) faults.Expect(buttons.size() > 60, "places missing");
    if (kind == Box::Games) GamesViewFaults(box, window, faults);
    return faults;
}

// Looks at the box that opens as modal over the game, once it is on the
// screen, and closes it. Of the list of controls, while the dialog Controls
// is looked for, its button to the dialog is pressed.
class BoxWatch : public QObject {
  public:
    BoxWatch(Box kind, const QWidget& window, Words words)
        : kind_(kind), window_(window), words_(words) {
        timer_.callOnTimeout(this, [this] { Look(); });
        timer_.start(10);
    }
    bool seen = false;
    QStringList faults;
    QString what;  // the box's size and words

  private:
    void Look() {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (seen || !box || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
        if (kind_ == Box::Bindings && qobject_cast<TControlsBox*>(box))
            return box->findChild<QPushButton*>("changeControls")->click();
        seen = true;
        faults = FaultsOf(kind_, *box, window_, words_);
        what = QString("%1 %2, words of %3 pixels")
                   .arg(box->metaObject()->className(), Where(box->frameGeometry()))
                   .arg(box->font().pixelSize());
        box->done(QDialog::Rejected);
    }

    Box kind_;
    const QWidget& window_;
    Words words_;
    QTimer timer_;
};

// Opens the box as the game does, over the window, and waits till it has
// been looked at and closed.
void Open(Box kind, ScratchMainform& w, const BoxWatch& watch) {
    switch (kind) {
        case Box::Controls:
        case Box::Bindings:
            QTest::keyClick(&w, Qt::Key_F1);
            break;
        case Box::ControlsWatching: {
            TControlsBox box(&w, Bindings(), ControlsFor::Watching);
            ShowBox(box);
            break;
        }
        case Box::Games: {
            TGamesView view(&w, WidestGames());
            ShowBox(view);
            break;
        }
        case Box::NewGame:
            w.game.FormKeyDown(VK_RETURN);
            QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
            break;
        case Box::RecordingFailure: {
            // A file where the recordings' folder goes; a score enters the table.
            QTemporaryDir scratch;
            const QString folder = scratch.filePath("recordings");
            QFile blocker(folder);
            if (!blocker.open(QIODevice::WriteOnly)) return;
            KeptHost host;
            Game game(host);
            KeptTable kept(scratch.filePath("ini.ini").toStdString(), folder.toStdString(), game,
                           &w);
            host.kept = &kept;
            game.Start([&](HiScoreNames&, HiScoreValues&) { kept.Load(""); });
            game.FormKeyDown(VK_RETURN);
            game.EndEarly();
            if (!QTest::qWaitFor([&] { return watch.seen; })) qWarning("no box for the recording");
            break;
        }
    }
}

}  // namespace

Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(Words)

class TestBoxes : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void wholeAndCentred_data() {
        QTest::addColumn<Box>("box");
        QTest::addColumn<LanguageChoice>("language");
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("fullscreen");
        QTest::addColumn<Words>("words");
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const bool roomy = screen.width() >= 800 && screen.height() >= 600;
        int largest;
        {
            ScratchMainform probe;
            largest = probe.LargestWindowScale();
        }
        for (const auto& [box, boxName] :
             {std::pair(Box::Controls, "controls"),
              std::pair(Box::ControlsWatching, "controls while watching"),
              std::pair(Box::Bindings, "Controls dialog"), std::pair(Box::Games, "Games view"),
              std::pair(Box::NewGame, "new game"),
              std::pair(Box::RecordingFailure, "recording failed")}) {
            for (const auto& [language, name] : {std::pair(LanguageChoice::English, "en"),
                                                 std::pair(LanguageChoice::Japanese, "ja")}) {
                for (int scale = 1; scale <= largest; ++scale) {
                    // The dialog Controls takes the window's words up to 2x on a
                    // full HD screen and larger (at 3x its sixteen commands want
                    // a pixel more than 1080 lines give), no longer at 4x on it.
                    const bool fullHd = screen.width() >= 1920 && screen.height() >= 1080;
                    Words words = Words::AtMost;
                    if (scale == 1 && roomy) words = Words::Same;
                    if (box == Box::Bindings && scale <= 2 && fullHd) words = Words::Same;
                    if (box == Box::Bindings && scale == 4 && screen == QSize(1920, 1080))
                        words = Words::Smaller;
                    QTest::addRow("%s, %s at %dx on %dx%d", boxName, name, scale, screen.width(),
                                  screen.height())
                        << box << language << scale << false << words;
                }
                QTest::addRow("%s, %s fullscreen on %dx%d", boxName, name, screen.width(),
                              screen.height())
                    << box << language << 1 << true << Words::AtMost;
            }
        }
    }
    void wholeAndCentred() {
        QFETCH(Box, box);
        QFETCH(LanguageChoice, language);
        QFETCH(int, scale);
        QFETCH(bool, fullscreen);
        QFETCH(Words, words);
        ScratchMainform w;
        w.ApplyOptions({.windowScale = scale, .fullscreen = fullscreen, .language = language});
        QVERIFY(w.Shown());
        QTRY_COMPARE(w.isFullScreen(), fullscreen);
        if (!fullscreen) QCOMPARE(w.WindowScale(), scale);
        BoxWatch watch(box, w, words);
        Open(box, w, watch);
        QVERIFY2(watch.seen, "no box opened");
        QVERIFY2(watch.faults.isEmpty(), qPrintable(watch.faults.join("\n")));
        qInfo("%s", qPrintable(watch.what));
    }
};

int main(int argc, char* argv[]) {
    // On an X server of the test's own, with openbox, where given its screen ("1920x1080").
    const QStringList x = QString(qgetenv("WISPET_BOXES_X_SCREEN")).split('x');
    if (x.size() == 2)
        return RunOnAPrivateDisplay<TestBoxes>(
            argc, argv, {.windowManager = true, .screen = {x[0].toInt(), x[1].toInt()}});
    QApplication app(argc, argv);
    TestBoxes test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_boxes.moc"
