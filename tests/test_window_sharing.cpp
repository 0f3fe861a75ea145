// The window's side of sharing, on an X server of the test's own with a
// window manager: a recording file dragged from another program (a small
// window of the test's own, run as a process of its own, that offers the
// file as a file manager does) and dropped on the window is watched, and
// dropped on the name dialog does nothing; Ctrl+V watches the code on the
// real clipboard and refuses anything else with its reason.
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QtTest>

#include "game/recorder.h"
#include "game/replay.h"
#include "game/scenario_host.h"
#include "records/name.h"
#include "records/recordings/recording_shelf.h"
#include "records/recordings/share_code.h"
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
        QCOMPARE(CheckValue(*w.watch.Shown()), WhereItStops(text));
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
