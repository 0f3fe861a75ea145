// The window's side of sharing, on an X server of the test's own with a
// window manager: a recording file dragged from another program (a small
// window of the test's own, run as a process of its own, that offers the
// file as a file manager does) and dropped on the window is watched, and
// dropped on the name dialog does nothing; Ctrl+V watches the code on the
// real clipboard and refuses anything else with its reason; the Watch list
// marks its recordings and offers each one's code, through the real
// clipboard, and its animated picture, through the file dialog; and a
// recording watched stops where it goes astray.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDrag>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <map>

#include "app/startup/animation_command.h"
#include "game/recorder.h"
#include "game/replay.h"
#include "game/scenario_host.h"
#include "records/name.h"
#include "records/recordings/recording_shelf.h"
#include "records/recordings/share_code.h"
#include "support/menu_watch.h"
#include "support/private_display.h"
#include "support/scratch_mainform.h"
#include "support/tool_output.h"

Q_DECLARE_METATYPE(std::string)

namespace {

const QString RecordingFile = WISPET_SOURCE_DIR "/tools/fuzz/replays/chain-bot-game.replay";

// The variable that makes this program the window a file is dragged from.
constexpr const char* DragSourceVariable = "WISPET_TEST_DRAG_SOURCE";

// The other program's window: it offers the file as a file manager does (its
// address, and its path as text), from the moment the button goes down on it.
class DragSource : public QWidget {
  public:
    explicit DragSource(const QString& file) : file_(file) { resize(60, 60); }

  protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(file_)});
        data->setText(file_);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
        // The drop's data is handed over after the drag returns, as the
        // window asks for it: the program stays until the test ends it.
    }

  private:
    QString file_;
};

int RunDragSource(int argc, char* argv[]) {
    QApplication app(argc, argv);
    DragSource source(qEnvironmentVariable(DragSourceVariable));
    source.move(20, 20);
    source.show();
    if (!QTest::qWaitForWindowExposed(&source)) return 1;
    const QPoint centre = source.mapToGlobal(source.rect().center());
    std::printf("ready %d %d\n", centre.x(), centre.y());
    std::fflush(stdout);
    return app.exec();
}

// Drags the file from the other program's window to `to` (global) and lets
// go there, as the pointer does.
class Drag {
  public:
    explicit Drag(const QString& file) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(DragSourceVariable, file);
        source_.setProcessEnvironment(env);
        source_.start(QCoreApplication::applicationFilePath(), {});
    }
    ~Drag() {
        for (QProcess* process : {&pointer_, &source_}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->kill();
            process->waitForFinished();
        }
    }
    // Starts the drag; the pointer moves on while events run.
    bool To(QPoint to) {
        if (!QTest::qWaitFor([&] { return source_.canReadLine(); }, 10000)) return false;
        const QStringList ready = QString::fromLatin1(source_.readLine()).split(' ');
        if (ready.size() != 3 || ready[0] != "ready") return false;
        const QPoint from(ready[1].toInt(), ready[2].toInt());
        const auto at = [](QPoint p) {
            return QStringList{QString::number(p.x()), QString::number(p.y())};
        };
        QStringList steps = QStringList{"mousemove", "--sync"} + at(from);
        steps << "mousedown"
              << "1"
              << "sleep"
              << "0.3";
        for (const QPoint p : {from + QPoint(12, 12), (from + to) / 2, to - QPoint(3, 3), to})
            steps << QStringList{"mousemove", "--sync"} + at(p) << "sleep"
                  << "0.3";
        steps << "mouseup"
              << "1";
        pointer_.start("xdotool", steps);
        return pointer_.waitForStarted();
    }
    // The pointer has let go.
    bool Done() const { return pointer_.state() == QProcess::NotRunning; }

  private:
    QProcess source_, pointer_;
};

QPoint CentreOf(const QWidget& widget) {
    return widget.mapToGlobal(widget.rect().center());
}

// The box open over the window, if one is, with its words.
QString OpenBoxText() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box ? box->text() : QString();
}

// Puts text on the display's clipboard, held by xclip until it goes.
class Clipboard {
  public:
    Clipboard(const QString& display, const QByteArray& text) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        xclip_.setProcessEnvironment(env);
        xclip_.start("xclip", {"-selection", "clipboard", "-quiet"});
        xclip_.write(text);
        xclip_.closeWriteChannel();
        held_ = xclip_.waitForStarted() &&
                QTest::qWaitFor(
                    [&] { return QGuiApplication::clipboard()->text() == QString::fromUtf8(text); },
                    5000);
    }
    ~Clipboard() {
        xclip_.kill();
        xclip_.waitForFinished();
    }
    bool held() const { return held_; }

  private:
    QProcess xclip_;
    bool held_ = false;
};

std::string RecordingText() {
    std::string text, why;
    if (!ReadRecordingFile(RecordingFile.toStdString(), text, why)) qFatal("%s", why.c_str());
    return text;
}

std::string Code() {
    return ShareCode(RecordingText());
}

// The recording with line `number` (from 1) replaced, or cut after it.
std::string Changed(int number, const std::string& by) {
    QStringList lines = QString::fromStdString(RecordingText()).split('\n');
    lines[number - 1] = QString::fromStdString(by);
    return lines.join('\n').toStdString();
}
std::string CutAfter(int number) {
    return QString::fromStdString(RecordingText())
        .split('\n')
        .mid(0, number)
        .join('\n')
        .append('\n')
        .toStdString();
}

// The check value of the game where a replay of the text stops: where it
// goes astray, or at its end.
uint32_t WhereItStops(const std::string& text) {
    ScenarioHost host(nullptr);
    Replay replay(host);
    std::string why;
    if (!replay.Load(text, why)) qFatal("%s", why.c_str());
    while (!replay.AtEnd() && replay.Result().astrayLine == 0)
        if (!replay.Step(why)) qFatal("%s", why.c_str());
    return CheckValue(replay.game());
}

// The visible label of the window that reads `text`.
const QLabel* LabelReading(const QWidget& window, const QString& text) {
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && label->text() == text) return label;
    return nullptr;
}

// The window with a table of three entries kept with their recordings (the
// genuine one, one changed so that it goes astray, one cut short) and the
// genuine one as the last game in the history.
class TableMainform : public ScratchMainform {
  public:
    TableMainform() {
        const QDir folder(ScratchMainform::folder());
        folder.mkpath("recordings");
        folder.mkpath("history");
        const std::string texts[] = {RecordingText(), Changed(55, "key right"), CutAfter(120)};
        const char* const names[] = {"BOT", "BAD", "CUT"};
        for (int i = 0; i < 3; ++i) {
            std::string text = texts[i];
            text.replace(text.find("# name BOT"), 10, std::string("# name ") + names[i]);
            WriteText(
                folder.filePath(QString("recordings/2027010%1T120000.000Z-1872.replay").arg(i + 1)),
                text);
            game.HiNames[i] = names[i];
            game.HiScores[i] = 1872;
        }
        WriteText(folder.filePath("history/20270104T120000.000Z-1872.replay"), RecordingText());
    }
    static void WriteText(const QString& path, const std::string& text) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) < 0)
            qFatal("cannot write %s", qPrintable(path));
    }
};

// Works the game's menus with keys, as a player does, while a test waits:
// in each menu the key given for its name, Escape in one without or seen
// before; `other` sees every other box that opens over the window (the file
// dialog, the progress, a box).
class MenuPlayer : public QObject {
  public:
    MenuPlayer(std::map<QString, Qt::Key> keys, std::function<void(QWidget&)> other = {})
        : keys_(std::move(keys)), other_(std::move(other)) {
        timer_.callOnTimeout(this, [this] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                // Each menu its key once; back in one already worked, out of it.
                const auto key = keys_.find(menu->objectName());
                const bool first = seen.emplace(menu->objectName(), EntriesOf(*menu)).second;
                QTest::keyClick(menu, first && key != keys_.end() ? key->second : Qt::Key_Escape);
            } else if (QWidget* box = QApplication::activeModalWidget()) {
                if (other_) other_(*box);
            }
        });
        timer_.start(10);
    }
    std::map<QString, QStringList> seen;  // each menu's entries, by its name

  private:
    std::map<QString, Qt::Key> keys_;
    std::function<void(QWidget&)> other_;
    QTimer timer_;
};

const std::map<QString, Qt::Key> ToTheTop(Qt::Key offer) {
    return {{"gameMenu", Qt::Key_W}, {"watchMenu", Qt::Key_1}, {"recordingMenu", offer}};
}
}  // namespace

class TestWindowSharing : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Dropped on the window, a recording is watched, the running game
    // waiting, paused; Escape brings the game back, still paused.
    void aDroppedFileIsWatched() {
        ScratchMainform w;
        QVERIFY(w.InFront());
        QTest::keyClick(&w, Qt::Key_Return);
        QVERIFY(!w.game.Idle);
        Drag drag(RecordingFile);
        QVERIFY(drag.To(CentreOf(w)));
        QTRY_VERIFY_WITH_TIMEOUT(w.watch.Watching(), 10000);
        QVERIFY(w.Paused());
        QTRY_VERIFY(drag.Done());
        QTest::keyClick(&w, Qt::Key_Escape);
        QTRY_VERIFY(!w.watch.Watching());
        QVERIFY(w.Paused());
        QVERIFY(!w.game.Idle);
    }

    // While the name dialog asks for a name, a file dropped on it, or on the
    // window behind it, does nothing: the name stays as it was, nothing is
    // watched and no box opens.
    void aDropWhileTheNameIsAskedDoesNothing_data() {
        QTest::addColumn<bool>("onTheDialog");
        QTest::newRow("on the name dialog's box") << true;
        QTest::newRow("on the window behind it") << false;
    }
    void aDropWhileTheNameIsAskedDoesNothing() {
        QFETCH(bool, onTheDialog);
        ScratchMainform w;
        QVERIFY(w.InFront());
        TNameform& dialog = w.Nameform();
        QString nameThen, nameAfter, box;
        bool watched = true;
        Drag drag(RecordingFile);
        QTimer player;
        QElapsedTimer sinceDone;
        player.callOnTimeout([&] {
            if (!dialog.isVisible()) return;
            if (nameThen.isNull()) {
                dialog.Edit1->setText("A");  // room for what a drop of text would put in
                nameThen = dialog.Edit1->text();
                // The window's top, clear of the dialog centred over it.
                const QPoint to = onTheDialog ? CentreOf(*dialog.Edit1)
                                              : w.mapToGlobal(QPoint(w.width() / 2, 40));
                if (!drag.To(to)) dialog.reject();
                return;
            }
            if (!drag.Done()) return;
            if (!sinceDone.isValid()) sinceDone.start();
            if (sinceDone.elapsed() < 500) return;  // whatever the drop would do, done by now
            watched = w.watch.Watching();
            box = OpenBoxText();
            nameAfter = dialog.Edit1->text();
            dialog.reject();
        });
        player.start(20);
        w.AskName();
        QVERIFY(!nameThen.isNull());
        QVERIFY2(sinceDone.isValid(), "the drag never ended");
        QCOMPARE(nameAfter, nameThen);
        QVERIFY(!watched);
        QCOMPARE(box, QString());
    }

    // Ctrl+V watches the code on the clipboard (with the line break a chat
    // gives it); anything else is refused in a box that says why, and
    // nothing is watched.
    void ctrlVWatchesACode_data() {
        QTest::addColumn<QByteArray>("clipboard");
        QTest::addColumn<QString>("refused");  // empty: watched
        const QByteArray code = QByteArray::fromStdString(Code());
        QTest::newRow("a code") << code + "\n" << QString();
        QTest::newRow("words") << QByteArray("hello there") << "no recording's code";
        QTest::newRow("a code cut short")
            << code.left(code.size() - 3) << code.left(16) + QString::fromUtf8("…: ");
    }
    void ctrlVWatchesACode() {
        QFETCH(QByteArray, clipboard);
        QFETCH(QString, refused);
        ScratchMainform w;
        QVERIFY(w.InFront());
        const Clipboard held(PrivateDisplayName(), clipboard);
        QVERIFY2(held.held(), "no xclip (./build.sh test installs it)");
        QString box;
        QTimer reader;
        reader.callOnTimeout([&] {
            if (auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box = open->text();
                open->accept();
            }
        });
        reader.start(20);
        QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
        reader.stop();
        QCOMPARE(w.watch.Watching(), refused.isEmpty());
        if (refused.isEmpty()) {
            QCOMPARE(box, QString());
        } else {
            QVERIFY2(box.contains(refused), qPrintable(box));
        }
    }

    // The Watch list marks each recording as it opens: ✓ for the genuine
    // one (and the last game), ✗ and why for the changed and the cut one.
    void theWatchListMarksItsRecordings() {
        TableMainform w;
        w.ApplyOptions({.language = LanguageChoice::English});
        QVERIFY(w.InFront());
        MenuPlayer player({{"gameMenu", Qt::Key_W}});
        w.OpenMenu();
        const QStringList list = player.seen["watchMenu"];
        QCOMPARE(list.size(), 5);
        QCOMPARE(list[0], QString::fromUtf8("&Last game  ✓"));
        const QString ends[] = {QString::fromUtf8("✓"),
                                QString::fromUtf8("✗ goes astray at line 74"),
                                QString::fromUtf8("✗ the game does not end")};
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(list[2 + i].startsWith(
                         QString("&%1  %2  1872  ").arg(i + 1).arg(w.game.HiNames[i].c_str())),
                     qPrintable(list[2 + i]));
            QVERIFY2(list[2 + i].endsWith("  " + ends[i]), qPrintable(list[2 + i]));
        }
        QVERIFY(!w.watch.Watching());
    }

    // "Copy as text" puts the entry's code on the display's clipboard, which
    // another program reads; Ctrl+V then watches it.
    void copyAsTextThroughTheClipboard() {
        TableMainform w;
        w.ApplyOptions({.language = LanguageChoice::English});
        QVERIFY(w.InFront());
        {
            MenuPlayer player(ToTheTop(Qt::Key_T));
            w.OpenMenu();
            QCOMPARE(
                player.seen["recordingMenu"],
                (QStringList{"&Watch", "Copy as &text", QString::fromUtf8("&Export animation…")}));
        }
        QVERIFY(!w.watch.Watching());
        QProcess xclip;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        xclip.setProcessEnvironment(env);
        xclip.start("xclip", {"-o", "-selection", "clipboard"});
        QVERIFY2(xclip.waitForStarted(), "no xclip (./build.sh test installs it)");
        QTRY_COMPARE(xclip.state(), QProcess::NotRunning);  // the window answers it meanwhile
        QCOMPARE(xclip.readAllStandardOutput().toStdString(), Code());
        QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(w.watch.Watching());
        QVERIFY(LabelReading(w, QString::fromUtf8("✓")));
    }

    // "Export animation…" asks where in the file dialog, shows its progress
    // over the game while it writes, and writes the picture the command
    // line writes, at the window's size and in its look; a file there that
    // is no picture is left as it is, the box naming it and why.
    void exportAnimationFromTheMenu_data() {
        QTest::addColumn<bool>("overAPicture");
        QTest::newRow("a new file") << false;
        QTest::newRow("over a file that is no picture") << true;
    }
    void exportAnimationFromTheMenu() {
        QFETCH(bool, overAPicture);
        TableMainform w;
        w.ApplyOptions({.windowScale = 2, .language = LanguageChoice::English, .colourSafe = true});
        QVERIFY(w.InFront());
        const QString file = w.folder() + (overAPicture ? "/notes.gif" : "/shared.gif");
        if (overAPicture) TableMainform::WriteText(file, "my notes\n");
        bool chosen = false, progressSeen = false;
        QString box;
        MenuPlayer player(ToTheTop(Qt::Key_E), [&](QWidget& open) {
            if (auto* dialog = qobject_cast<QFileDialog*>(&open); dialog && !chosen) {
                chosen = true;
                QVERIFY(dialog->selectedFiles().value(0).endsWith("/Wispet BOT 1872.gif"));
                dialog->selectFile(file);
                // Save, once this has returned: the question it may ask is seen here then.
                QTimer::singleShot(0, dialog, [dialog] {
                    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
                });
            } else if (open.objectName() == "animationProgress") {
                progressSeen = true;
            } else if (auto* message = qobject_cast<QMessageBox*>(&open)) {
                if (QAbstractButton* yes = message->button(QMessageBox::Yes)) {
                    yes->click();  // the file dialog's own question: replace it, yes
                    return;
                }
                box = message->text();
                message->accept();
            }
        });
        w.OpenMenu();
        QVERIFY(chosen);
        if (overAPicture) {
            QCOMPARE(box, file + ": not a GIF picture: it is left as it is");
            QCOMPARE(QFile(file).size(), qint64(9));
            return;
        }
        QCOMPARE(box, QString());
        QVERIFY(progressSeen);
        const QString expected = w.folder() + "/expected.gif";
        QString why;
        QVERIFY(WriteAnimation(RecordingText(), "BOT", expected, {2, 1, Look::ColourSafe}, why));
        QFile written(file), wanted(expected);
        QVERIFY(written.open(QIODevice::ReadOnly) && wanted.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll() == wanted.readAll());
    }

    // A recording that cannot be read, dropped or pasted or chosen, is
    // refused in a box that names it and the line, as --check-replay does.
    void aRecordingThatCannotBeReadIsRefused_data() {
        QTest::addColumn<std::string>("text");  // none: no file at all
        QTest::addColumn<QString>("why");
        QTest::newRow("a line that is none of a recording's")
            << Changed(60, "bogus 1") << "line 60: not a line of a recording: bogus 1";
        QTest::newRow("no recording at all")
            << std::string("my notes\n") << "line 1: not a recording of Wispet's";
        QTest::newRow("no file") << std::string() << "no such file";
    }
    void aRecordingThatCannotBeReadIsRefused() {
        QFETCH(std::string, text);
        QFETCH(QString, why);
        TableMainform w;
        w.ApplyOptions({.language = LanguageChoice::English});
        QVERIFY(w.InFront());
        const QString file = w.folder() + "/shared.wispet";
        if (!text.empty()) TableMainform::WriteText(file, text);
        QString box;
        MenuPlayer player({}, [&](QWidget& open) {
            if (auto* message = qobject_cast<QMessageBox*>(&open)) {
                box = message->text();
                message->accept();
            }
        });
        w.watch.Watch(file.toStdString());
        QCOMPARE(box, file + ": " + why);
        QVERIFY(!w.watch.Watching());
    }

    // The Games view offers what the Watch list offers: its Copy as text
    // puts the chosen game's code on the clipboard.
    void theGamesViewCopiesAsText() {
        TableMainform w;
        w.ApplyOptions({.language = LanguageChoice::English});
        QVERIFY(w.InFront());
        bool clicked = false;
        MenuPlayer player({{"gameMenu", Qt::Key_W}, {"watchMenu", Qt::Key_G}}, [&](QWidget& open) {
            if (open.objectName() != "gamesView" || clicked) return;
            for (QPushButton* button : open.findChildren<QPushButton*>())
                if (button->text() == "Copy as &text") {
                    clicked = true;
                    QTimer::singleShot(0, button, &QPushButton::click);
                }
        });
        w.OpenMenu();
        QVERIFY(clicked);
        QCOMPARE(QGuiApplication::clipboard()->text().toStdString(), Code());
        QVERIFY(!w.watch.Watching());
    }

    // Watched, a recording is marked ✓ where it plays as recorded and ✗
    // where not; one that goes astray stops where it does, one cut short at
    // its end, and then the reason shows.
    void watchedToWhereItGoesAstray_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("reason");  // once it has stopped; empty: none
        QTest::newRow("as recorded") << RecordingText() << QString::fromUtf8("✓") << QString();
        QTest::newRow("a key changed")
            << Changed(55, "key right") << QString::fromUtf8("✗") << "goes astray at line 74";
        QTest::newRow("cut short")
            << CutAfter(120) << QString::fromUtf8("✗") << "the game does not end";
    }
    void watchedToWhereItGoesAstray() {
        QFETCH(std::string, text);
        QFETCH(QString, mark);
        QFETCH(QString, reason);
        ScratchMainform w;
        w.ApplyOptions({.language = LanguageChoice::English});
        QVERIFY(w.Shown());
        std::string why;
        QVERIFY2(w.watch.Start(text, why), why.c_str());
        for (int i = 0; i < 3; ++i) QTest::keyClick(&w, Qt::Key_Right);  // at 8x
        QVERIFY(LabelReading(w, mark));
        QVERIFY(!LabelReading(w, reason) || reason.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(LabelReading(w, QString::fromUtf8("■ 8×")), 20000);
        QCOMPARE(CheckValue(w.watch.Watched()->game()), WhereItStops(text));
        QVERIFY(LabelReading(w, mark));
        if (!reason.isEmpty()) QVERIFY(LabelReading(w, reason));
    }

  private:
    static QString PrivateDisplayName() { return qEnvironmentVariable("DISPLAY"); }
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsSet(DragSourceVariable)) return RunDragSource(argc, argv);
    return RunOnAPrivateDisplay<TestWindowSharing>(argc, argv);
}
#include "test_window_sharing.moc"
