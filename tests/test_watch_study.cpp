// Studying a recording in the main window. A game is played in the window
// (chains, a rise of the floor, the name dialog) and every picture the window
// drew is kept, one after each event; its recording is then watched:
// - every seek and step the keys ask for (Home, End, Page Up and Down, comma
//   and period, [ and ]) lands where the replay's moments say, and the
//   window shows the picture the live game showed at that moment, going on
//   and going back, the marks and the study's bar and keys aside;
// - when watching stops, the window is exactly as it was, the gauge too;
// - held at a moment of play, Enter plays on from there as practice: the
//   window says so, no name is asked, the table stays as it was, and the
//   game is kept in the history as practice, its recording as recorded;
//   during a game of the player's own it asks first;
// - a recording chosen from the menu that cannot be read or goes astray is
//   refused in a box that names the file and the line.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "app/startup/language.h"
#include "records/name.h"
#include "support/file_bytes.h"
#include "support/live_game.h"
#include "support/played_recording.h"
#include "support/scratch_mainform.h"
#include "view/key_strip.h"
#include "view/places.h"
#include "view/study_bar.h"

namespace {

// The main window on a clock of the test's own, 100 ms a tick, whose
// pauses take no time; it counts the rises of the floor.
class FilmedMainform : public ScratchMainform {
  public:
    uint32_t clock = 40'000'000;
    int rises = 0;
    void Pause(int) override {}
    uint32_t TimeOfDayMs() override { return clock; }
    void PlayCue(Cue cue) override {
        rises += cue == Cue::Rise;
        Tmainform::PlayCue(cue);
    }
};

// The window's picture at 1x, what the marks and the study's bar and keys
// cover aside.
QImage Drawn(QWidget& window) {
    QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    for (const QRect cover : {MarkPlace, StudyBarPlace, StudyTimePlace, KeyStripPlace})
        painter.fillRect(cover, Qt::magenta);
    return picture;
}

// Answers the boxes that open over the window, from within their own loops:
// a question with `yes` or No, any other message box with OK (its text
// kept), the name dialog with a name.
class Answerer : public QObject {
  public:
    explicit Answerer(Tmainform& w, bool yes = true) : w_(w), yes_(yes) {
        timer_.callOnTimeout(this, [this] { Answer(); });
        timer_.start(20);
    }
    QStringList questions, messages;
    int names = 0;

  private:
    void Answer() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (box->button(QMessageBox::Yes)) {
                questions << box->text();
                box->button(yes_ ? QMessageBox::Yes : QMessageBox::No)->click();
            } else {
                messages << box->text();
                box->accept();
            }
        } else if (w_.Nameform().isVisible()) {
            ++names;
            w_.Nameform().Edit1->setText("Vid");
            w_.Nameform().done(QDialog::Accepted);
        }
    }
    Tmainform& w_;
    bool yes_;
    QTimer timer_;
};

// A game the bot played in the window, and the window's picture after each event.
struct Film {
    std::string text;              // its recording
    std::vector<QImage> frames;    // [0] before the Enter, [k] after the k-th event
    std::vector<uint32_t> checks;  // the check value of the game at each
    std::vector<bool> inPlay;      // whether a game ran then
};

// Plays until a chain of two groups or more and a rise have come, then ends
// the game early, its score entering a table of zeros by the name dialog.
Film Filmed() {
    Film film;
    FilmedMainform w;
    w.Timer1.stop();
    if (!w.Shown()) return film;
    w.game.HiScores.fill(0);
    // The same game every time: a board, and a queue, drawn on the test's clock.
    w.game.NewGame();
    w.game.NewGame();
    Answerer answerer(w);
    const auto look = [&] {
        film.frames.push_back(Drawn(w));
        film.checks.push_back(CheckValue(w.game));
        film.inPlay.push_back(!w.game.Idle);
    };
    const auto press = [&](int key) {
        w.game.FormKeyDown(key);
        look();
    };
    look();
    press(VK_RETURN);
    Bot bot;
    for (int tick = 0; tick < 20'000 && !w.game.Idle; ++tick) {
        w.clock += 100;
        w.game.Timer1Timer();
        look();
        if (w.game.tally.longestChain >= 2 && w.rises > 0) {
            w.game.EndEarly();
            look();
            break;
        }
        if (!w.game.Idle && w.game.PieceA.Falling && w.game.PieceB.Falling &&
            w.game.PieceA.Y <= -13)
            SteerKeyByKey(w.game, bot, press, tick % 3 == 0);
    }
    if (w.game.tally.longestChain < 2 || w.rises == 0 || answerer.names != 1 ||
        !w.game.recorder.Finished())
        return film;
    film.text = RecordingText(w.game.recorder.Current(), "test");
    return film;
}

QString At(size_t moment) {
    return QString("at moment %1").arg(moment);
}

// Sends a key to the window as the keyboard gives it, pressed and let go.
void Press(QWidget& w, int key, bool repeat = false) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(&w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(&w, &up);
}

// A window watching the film's recording, held at its start.
struct Watching {
    explicit Watching(const Film& film) {
        w.Timer1.stop();
        started = w.Shown() && w.watch.Start(film.text, why);
        if (started) Press(w, Qt::Key_P);
        if (started) Press(w, Qt::Key_Home);
    }
    size_t Position() const { return w.watch.Watched()->Position(); }
    ScratchMainform w;
    std::string why;
    bool started = false;
};

}  // namespace

class TestWatchStudy : public QObject {
    Q_OBJECT

    Film film_;

  private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        film_ = Filmed();
        QVERIFY2(!film_.text.empty(), "the filmed game had no chain and rise, or no name");
        Replay replay;
        std::string why;
        QVERIFY2(replay.Load(film_.text, why), why.c_str());
        QCOMPARE(replay.MomentCount(), film_.frames.size());
    }

    // Held at the start, each seek lands where the moments say, from where
    // the one before left it, and shows the live game's picture there.
    void seeksLandWhereTheMomentsSay_data() {
        QTest::addColumn<QList<int>>("keys");
        using K = QList<int>;
        QTest::newRow("End, then Home") << K{Qt::Key_End, Qt::Key_Home};
        QTest::newRow("Page Down twice, Page Up")
            << K{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp};
        QTest::newRow("Page Up at the start, Page Down at the end")
            << K{Qt::Key_PageUp, Qt::Key_End, Qt::Key_PageDown};
        QTest::newRow("a step on, back, back at the start")
            << K{Qt::Key_Period, Qt::Key_Period, Qt::Key_Comma, Qt::Key_Comma, Qt::Key_Comma};
        QTest::newRow("a step on at the end") << K{Qt::Key_End, Qt::Key_Period};
        QTest::newRow("the next chain, the next, the last")
            << K{Qt::Key_BracketRight, Qt::Key_BracketRight, Qt::Key_BracketLeft};
        QTest::newRow("from the end, the last chain, a step into it")
            << K{Qt::Key_End, Qt::Key_BracketLeft, Qt::Key_Period};
        QTest::newRow("the last chain at the start") << K{Qt::Key_BracketLeft};
    }
    void seeksLandWhereTheMomentsSay() {
        QFETCH(QList<int>, keys);
        Watching watching(film_);
        QVERIFY2(watching.started, watching.why.c_str());
        Replay replay;
        std::string why;
        QVERIFY(replay.Load(film_.text, why));
        const std::vector<Replay::Chain>& chains = replay.Chains();
        QVERIFY(!chains.empty());
        const size_t end = replay.MomentCount() - 1;
        size_t at = 0;
        for (const int key : keys) {
            const int64_t time = replay.MomentTime(at);
            switch (key) {
                case Qt::Key_Home:
                    at = 0;
                    break;
                case Qt::Key_End:
                    at = end;
                    break;
                case Qt::Key_PageDown:
                    at = std::min(end, std::max(at + 1, replay.MomentAt(time + 10'000)));
                    break;
                case Qt::Key_PageUp:
                    at = at == 0 ? 0 : std::min(at - 1, replay.MomentAt(time - 10'000));
                    break;
                case Qt::Key_Period:
                    at = std::min(end, at + 1);
                    break;
                case Qt::Key_Comma:
                    at = at == 0 ? 0 : at - 1;
                    break;
                case Qt::Key_BracketRight:
                    for (const Replay::Chain& chain : chains)
                        if (chain.moment - 1 > at) {
                            at = chain.moment - 1;
                            break;
                        }
                    break;
                case Qt::Key_BracketLeft:
                    for (auto chain = chains.rbegin(); chain != chains.rend(); ++chain)
                        if (chain->moment - 1 < at) {
                            at = chain->moment - 1;
                            break;
                        }
                    break;
            }
            Press(watching.w, key);
            QCOMPARE(watching.Position(), at);
            QVERIFY2(Drawn(watching.w) == film_.frames[at], qPrintable(At(at)));
            QVERIFY2(
                watching.w.watch.Watched()->Frame() ==
                    [&] {
                        Replay fresh;
                        std::string error;
                        RecordingRefusal refusal;
                        fresh.Load(film_.text, error);
                        fresh.Seek(at, refusal);
                        return fresh.Frame();
                    }(),
                qPrintable(At(at)));
        }
        // A chain is one step, from before its pair lands to its end.
        if (keys.back() == Qt::Key_Period && at < end && at > 0)
            QVERIFY(std::any_of(chains.begin(), chains.end(),
                                [&](const Replay::Chain& c) { return c.moment == at; }));
    }

    // Step by step, on to the end and back to the start, every moment shows
    // the live game's picture; a step held down repeats.
    void everyMomentShowsWhatThePlayerSaw() {
        Watching watching(film_);
        QVERIFY2(watching.started, watching.why.c_str());
        const size_t end = film_.frames.size() - 1;
        QVERIFY2(Drawn(watching.w) == film_.frames[0], qPrintable(At(0)));
        for (size_t k = 1; k <= end; ++k) {
            Press(watching.w, Qt::Key_Period, k % 2 == 0);
            QCOMPARE(watching.Position(), k);
            QVERIFY2(Drawn(watching.w) == film_.frames[k], qPrintable(At(k)));
        }
        for (size_t k = end; k-- > 0;) {
            Press(watching.w, Qt::Key_Comma, k % 2 == 0);
            QCOMPARE(watching.Position(), k);
            QVERIFY2(Drawn(watching.w) == film_.frames[k], qPrintable(At(k)));
        }
    }

    // Played through at 8x (each step drawn as the game goes, not sought),
    // it ends on the game's last picture; stopped, the window is as it was
    // before, the gauge and the preview boxes too, also when the recording
    // began with a board unlike the window's.
    void stoppedTheWindowIsAsBefore() {
        FilmedMainform w;
        w.Timer1.stop();
        QVERIFY(w.Shown());
        // A game of the window's own, a little way in, waiting paused.
        w.game.FormKeyDown(VK_RETURN);
        for (int tick = 0; tick < 40; ++tick) {
            w.clock += 100;
            w.game.Timer1Timer();
        }
        w.SetPaused(true);
        const QImage before = Drawn(w);
        std::string why;
        QVERIFY2(w.watch.Start(film_.text, why), why.c_str());
        for (int i = 0; i < 3; ++i) Press(w, Qt::Key_Right);
        QTRY_VERIFY_WITH_TIMEOUT(w.watch.CanAct(Command::DoneWatching), 60000);
        QTest::qWait(50);
        QVERIFY(Drawn(w) == film_.frames.back());
        Press(w, Qt::Key_Escape);
        QTRY_VERIFY(!w.watch.Watching());
        QVERIFY(Drawn(w) == before);
        QVERIFY(w.Paused());
    }

    // Held at a moment of play, Enter (or the menu's Play from here) plays
    // on from there: the window's own game takes the moment and says it is
    // practice; played to its end, no name is asked, the table is as it was,
    // and the history keeps it as practice, its recording as recorded. A
    // game of the player's own still in play is asked about first: ended,
    // it is kept as a game of its own; kept, watching goes on.
    void practiceFromAMoment_data() {
        QTest::addColumn<bool>("ownGame");
        QTest::addColumn<bool>("endIt");
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("no game of the player's") << false << false << false;
        QTest::newRow("by the menu") << false << false << true;
        QTest::newRow("the player's game ended for it") << true << true << false;
        QTest::newRow("the player's game kept") << true << false << false;
    }
    void practiceFromAMoment() {
        QFETCH(bool, ownGame);
        QFETCH(bool, endIt);
        QFETCH(bool, byMenu);
        FilmedMainform w;
        w.Timer1.stop();
        QVERIFY(w.Shown());
        w.game.HiScores.fill(0);  // any score would earn a place
        Answerer answerer(w, endIt);
        if (ownGame) {
            w.game.FormKeyDown(VK_RETURN);
            w.SetPaused(true);
        }
        std::string why;
        QVERIFY2(w.watch.Start(film_.text, why), why.c_str());
        // Not while it plays, nor at a moment of no game.
        QVERIFY(!w.watch.CanAct(Command::PlayFromHere));
        Press(w, Qt::Key_P);
        Press(w, Qt::Key_Home);
        QVERIFY(!w.watch.CanAct(Command::PlayFromHere));  // the ready state before the Enter
        size_t moment = film_.frames.size() / 2;
        while (!film_.inPlay[moment]) --moment;
        for (size_t k = 0; k < moment; ++k) Press(w, Qt::Key_Period);
        QCOMPARE(w.watch.Watched()->Position(), moment);
        QVERIFY(w.watch.CanAct(Command::PlayFromHere));
        const QByteArray table = FileBytes(QString::fromStdString(w.file()));
        const size_t kept = w.Games().History().List().size();

        if (byMenu) {
            QTimer chooser;
            chooser.callOnTimeout([&] {
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                    QTest::keyClick(menu, Qt::Key_H);
            });
            chooser.start(50);
            w.OpenMenu();
        } else {
            Press(w, Qt::Key_Return);
        }
        QCOMPARE(answerer.questions.size(), ownGame ? 1 : 0);
        if (ownGame && !endIt) {
            QVERIFY(w.watch.Watching());
            QVERIFY(w.Paused());
            QVERIFY(!w.game.Practice);
            return;
        }
        QVERIFY(!w.watch.Watching());
        QVERIFY(w.game.Practice);
        QVERIFY(!w.game.Idle && !w.Paused());
        QCOMPARE(CheckValue(w.game), film_.checks[moment]);
        const auto* mark = w.findChild<QLabel*>("practiceMark");
        QVERIFY(mark && mark->isVisible());
        QCOMPARE(mark->text(), QString("Practice"));
        if (byMenu) {  // in the language the game speaks, also once it changes
            SpeakLanguage(LanguageChoice::Japanese);
            QTRY_COMPARE(mark->text(), QString::fromUtf8("練習"));
            SpeakLanguage(LanguageChoice::English);
            QTRY_COMPARE(mark->text(), QString("Practice"));
        }
        if (ownGame) QCOMPARE(w.Games().History().List().size(), kept + 1);

        // Dropped where each pair comes in, to the top.
        for (int tick = 0; tick < 20'000 && !w.game.Idle; ++tick) {
            w.clock += 100;
            w.game.Timer1Timer();
            if (w.game.PieceA.Falling && w.game.PieceB.Falling) w.game.FormKeyDown(VK_DOWN);
        }
        QVERIFY(w.game.Idle);
        QVERIFY(w.game.Score > 0);
        QCOMPARE(answerer.names, ownGame ? 1 : 0);  // the player's own game's, not practice's
        QVERIFY(std::all_of(w.game.HiScores.begin() + (ownGame ? 1 : 0), w.game.HiScores.end(),
                            [](int32_t score) { return score == 0; }));
        if (!ownGame) QCOMPARE(FileBytes(QString::fromStdString(w.file())), table);
        QVERIFY(mark->isVisible());  // over its end too, up to the fresh board
        QTest::keyClick(&w, Qt::Key_Return);
        QVERIFY(!w.game.Practice);
        QVERIFY(!mark->isVisible());

        const std::vector<KeptGame> history = w.Games().History().List();
        QCOMPARE(history.size(), kept + (ownGame ? 2 : 1));
        const KeptGame& practice = history.front();
        QVERIFY(practice.summary.practice);
        QCOMPARE(practice.summary.tablePlace, 0);
        QCOMPARE(practice.summary.score, w.game.Score);
        const PlayedRecording played = PlayRecordingFile(QString::fromStdString(practice.path));
        QVERIFY2(played.why.empty(), played.why.c_str());
        QCOMPARE(played.header.score, w.game.Score);
        if (ownGame) QVERIFY(!history[1].summary.practice);
    }

    // Held and asked for while a chain runs, a seek cuts it short and lands
    // where it would have; the practice game starts once the chain has run,
    // from the moment after it.
    void askedInsideAChain_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("lands");  // from the moment before the chain (Home and End aside)
        QTest::newRow("Home") << int(Qt::Key_Home) << 0;
        QTest::newRow("a step on") << int(Qt::Key_Period) << 1;
        QTest::newRow("a step back") << int(Qt::Key_Comma) << -1;
        QTest::newRow("End") << int(Qt::Key_End) << 0;
        QTest::newRow("held, Enter") << int(Qt::Key_Return) << 1;
    }
    void askedInsideAChain() {
        QFETCH(int, key);
        QFETCH(int, lands);
        Watching watching(film_);
        QVERIFY2(watching.started, watching.why.c_str());
        ScratchMainform& w = watching.w;
        Press(w, Qt::Key_BracketRight);
        const size_t before = watching.Position();
        const size_t expected = key == Qt::Key_Home  ? 0
                                : key == Qt::Key_End ? film_.frames.size() - 1
                                                     : before + lands;
        QTimer inside;
        inside.callOnTimeout([&] {
            if (!w.watch.Watching() || !w.watch.Watched()->game().Resolving) return;
            inside.stop();
            Press(w, Qt::Key_P);  // held, to stay where it lands
            Press(w, key);
        });
        inside.start(1);
        Press(w, Qt::Key_P);  // on from before the chain
        QTRY_VERIFY_WITH_TIMEOUT(!inside.isActive(), 20000);
        if (key == Qt::Key_Return) {
            QTRY_VERIFY(!w.watch.Watching());
            QVERIFY(w.game.Practice);
            QCOMPARE(CheckValue(w.game), film_.checks[expected]);
            return;
        }
        QTRY_VERIFY(!w.watch.Watched()->game().Resolving);
        QCOMPARE(w.watch.Watched()->Position(), expected);
        QVERIFY2(Drawn(w) == film_.frames[expected], qPrintable(At(expected)));
    }

    // A recording chosen from the menu that cannot be read, or that goes
    // astray, is refused in a box that names the file and the line; the
    // window shows its own game as before.
    void aDamagedRecordingIsRefused_data() {
        QTest::addColumn<QString>("damage");  // the line put in place of a check value
        QTest::addColumn<QString>("why");     // %1 the line
        QTest::newRow("a line that is none") << "bogus 1"
                                             << "line %1: not a line of a recording: bogus 1";
        QTest::newRow("a check that differs") << "# check 00000000"
                                              << "goes astray at line %1";
    }
    void aDamagedRecordingIsRefused() {
        QFETCH(QString, damage);
        QFETCH(QString, why);
        ScratchMainform w;
        w.Timer1.stop();
        QVERIFY(w.Shown());
        QStringList lines = QString::fromStdString(film_.text).split('\n');
        int line = 0;
        for (int i = lines.size() / 2; i < lines.size() && !line; ++i)
            if (lines[i].startsWith("# check ")) line = i + 1;
        QVERIFY(line > 0);
        lines[line - 1] = damage;
        RecordingHeader header;
        std::string error;
        QVERIFY(ReadRecordingHeader(film_.text, header, error));
        QDir(w.folder()).mkpath("recordings");
        const QString path = w.folder() + "/recordings/20260101T000000.000Z-1.replay";
        WriteFileBytes(path, lines.join('\n').toUtf8());
        w.game.HiNames[0] = header.name;
        w.game.HiScores[0] = header.score;
        const QImage before = Drawn(w);

        Answerer answerer(w);
        QTimer chooser;
        chooser.callOnTimeout([&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                QTest::keyClick(menu, menu->objectName() == "gameMenu" ? Qt::Key_W : Qt::Key_1);
        });
        chooser.start(50);
        w.OpenMenu();
        chooser.stop();
        QTRY_COMPARE(answerer.messages.size(), 1);
        QCOMPARE(answerer.messages.front(), path + ": " + why.arg(line));
        QVERIFY(!w.watch.Watching());
        QVERIFY(Drawn(w) == before);
    }
};

QTEST_MAIN(TestWatchStudy)
#include "test_watch_study.moc"
