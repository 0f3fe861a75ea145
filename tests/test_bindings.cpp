// The player's own keys and buttons in the settings file: [Keys] and [Pad]
// read over the defaults, a line that cannot be taken telling why and
// leaving its command at its defaults while the rest holds; a save writes
// the lines of the commands that changed, and nothing else. A key bound
// acts as its command; and everything that shows a key shows the player's.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include "app/controls_box.h"
#include "app/game_menu.h"
#include "app/input/kept_bindings.h"
#include "app/input/key_words.h"
#include "support/bound_lines.h"
#include "support/file_bytes.h"
#include "support/menu_watch.h"
#include "support/scratch_mainform.h"

namespace {

const std::string Path = "/home/player/.config/wispet/ini.ini";

QKeyEvent Press(int key, Qt::KeyboardModifiers modifiers = {}) {
    return QKeyEvent(QEvent::KeyPress, key, modifiers);
}

}  // namespace

class TestBindings : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // What the two sections bind, and the faults told: each names the file
    // and the line, and leaves that line's command at its defaults.
    void fromTheFile_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("bound");   // the lines a save would write now
        QTest::addColumn<QStringList>("faults");  // what each fault says, in order
        const QByteArray table = "[HiScore]\nname0=Ann\nscore0=900\n";
        QTest::newRow("no sections: the defaults") << table << QStringList() << QStringList();
        QTest::newRow("WASD, the arrows kept")
            << QByteArray("[Keys]\nleft=A, Left\nright=D, Right\nturn=W, Up\ndrop=S, Down\n")
            << QStringList{"keys:drop=S, Down", "keys:left=A, Left", "keys:right=D, Right",
                           "keys:turn=W, Up"}
            << QStringList();
        QTest::newRow("a swap of keys, either order")
            << QByteArray("[Keys]\nturn=Down\ndrop=Up\n")
            << QStringList{"keys:drop=Up", "keys:turn=Down"} << QStringList();
        QTest::newRow("a swap of buttons, and the new ones")
            << QByteArray("[Pad]\ndrop=dpup\nturn=dpdown, leftshoulder\nmenu=RightShoulder\n")
            << QStringList{"pad:drop=dpup", "pad:menu=rightshoulder",
                           "pad:turn=dpdown, leftshoulder"}
            << QStringList();
        QTest::newRow("the comma key, and names in any case")
            << QByteArray("[keys]\nLEFT=,, a\nright=ctrl+,\n")
            << QStringList{"keys:left=,, A", "keys:right=Ctrl+,"} << QStringList();
        QTest::newRow("the keypad's digit, a chord with Shift")
            << QByteArray("[Keys]\nleft=Num+4\nmenu=Shift+F10\n")
            << QStringList{"keys:left=4", "keys:menu=Shift+F10"} << QStringList();
        QTest::newRow("Start and the pause share a key, as a controller's Start")
            << QByteArray("[Keys]\npause=Return\n[Pad]\nstart=leftshoulder\npause=leftshoulder\n")
            << QStringList{"keys:pause=Return", "pad:pause=leftshoulder", "pad:start=leftshoulder"}
            << QStringList();
        QTest::newRow("an unknown command")
            << QByteArray("[Keys]\njump=Space\nleft=A\nwatch=W\n") << QStringList{"keys:left=A"}
            << QStringList{"line 2 of [Keys]: no command is named jump",
                           "line 4 of [Keys]: no command is named watch"};
        QTest::newRow("a word that names no key")
            << QByteArray("[Keys]\nleft=Foo\nright=Ctrl\nturn=Shift\n[Pad]\ndrop=guide\n")
            << QStringList()
            << QStringList{"line 2 of [Keys]: Foo is no key; left keeps its default keys",
                           "line 3 of [Keys]: Ctrl is no key; right keeps its default keys",
                           "line 4 of [Keys]: Shift is no key; turn keeps its default keys",
                           "line 6 of [Pad]: guide is no button; drop keeps its default buttons"};
        QTest::newRow("a key another command has")
            << QByteArray("[Keys]\nleft=Up\nsound=M, A\nright=D\n")
            << QStringList{"keys:right=D", "keys:sound=M, A"}
            << QStringList{"line 2 of [Keys]: Up is the key of turn; left keeps its default keys"};
        QTest::newRow("one key on two lines: the later gives way")
            << QByteArray("[Keys]\nright=A\nleft=Shift+A\n[Pad]\nturn=x\nmenu=x\n")
            << QStringList{"keys:right=A", "pad:turn=x"}
            << QStringList{
                   "line 3 of [Keys]: Shift+A is the key of right; left keeps its "
                   "default keys",
                   "line 6 of [Pad]: x is the button of turn; menu keeps its default "
                   "buttons"};
        QTest::newRow("a default that comes free binds again")
            << QByteArray("[Keys]\nleft=Up\nturn=W\n") << QStringList{"keys:left=Up", "keys:turn=W"}
            << QStringList();
        QTest::newRow("more than two, none, a stray comma, twice")
            << QByteArray("[Keys]\nleft=A, B, C\nright=\nturn=W, \ndrop=S, s\n") << QStringList()
            << QStringList{"line 2 of [Keys]: it binds more than 2 keys to left",
                           "line 3 of [Keys]: it binds no keys to right",
                           "line 4 of [Keys]: W, is no key; turn keeps its default keys",
                           "line 5 of [Keys]: it binds s twice; drop keeps its default keys"};
        QTest::newRow("a command bound twice: the first line holds")
            << QByteArray("[Keys]\nleft=A\nLeft=B\n") << QStringList{"keys:left=A"}
            << QStringList{"line 3 of [Keys]: line 2 binds left already"};
        QTest::newRow("binary junk, and a line without =")
            << QByteArray(
                   "[Keys]\n\xff\xfe=\x01\x02\nleft=A\n\x80\x81\x82\nstray words\n"
                   "right=\xe2\x82\n; a comment\n")
            << QStringList{"keys:left=A"}
            << QStringList{"line 2 of [Keys]: it is not text", "line 4 of [Keys]: it is not text",
                           "line 5 of [Keys]: it is no line of a command and its keys",
                           "line 6 of [Keys]: it is not text"};
        QTest::newRow("only the first section of each name")
            << QByteArray("[Keys]\nleft=A\n[Other]\nright=D\n[Keys]\nturn=W\n")
            << QStringList{"keys:left=A"} << QStringList();
    }
    void fromTheFile() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, bound);
        QFETCH(QStringList, faults);
        std::vector<std::string> told;
        const Bindings bindings = ReadBindings(text.toStdString(), Path, &told);
        QCOMPARE(BoundLines(bindings), bound);
        QStringList said;
        for (const std::string& fault : told) {
            QVERIFY2(fault.starts_with(Path + ": line "), fault.c_str());
            said << QString::fromStdString(fault.substr(Path.size() + 2));
        }
        QCOMPARE(said, faults);
        // What it reads is what a save of it writes, and reads back alike.
        std::string saved;
        WriteBoundWords(saved, {}, WordsOf(bindings));
        QVERIFY(ReadBindings(saved, Path) == bindings);
    }

    // A save writes the lines of the commands that changed, in their
    // sections, and takes out those back at their defaults; every other
    // byte stays, a line it cannot read among them.
    void savesWhatChanged() {
        const std::string text =
            "[HiScore]\r\nname0=Ann\r\n[Keys]\r\nleft=A\r\nstray\r\nsound=M, Q\r\n[Options]\r\n"
            "size=2\r\n";
        const Bindings before = ReadBindings(text, Path);
        Bindings chosen = before;
        chosen.SetKeys(Command::Left, {KeyChord::Plain(Qt::Key_Left)});
        chosen.SetKeys(Command::Right, {KeyChord::Plain(Qt::Key_D)});
        chosen.SetButtons(Command::Menu, {PadButton::RightShoulder});
        std::string written = text;
        WriteBoundWords(written, WordsOf(before), WordsOf(chosen));
        QCOMPARE(QString::fromStdString(written),
                 QString("[HiScore]\r\nname0=Ann\r\n[Keys]\r\nstray\r\nsound=M, Q\r\nright=D\r\n"
                         "[Options]\r\nsize=2\r\n[Pad]\r\nmenu=rightshoulder\r\n"));
        QVERIFY(ReadBindings(written, Path) == chosen);
        std::string again = written;
        WriteBoundWords(again, WordsOf(chosen), WordsOf(chosen));
        QCOMPARE(again, written);
    }

    // The words of keys: Qt's portable text, one key each, read back as
    // the key they name; a key pressed in the dialog likewise.
    void keyWords_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("read");  // empty: no key
        for (const char* same : {"A", ",", "Ctrl+,", "F12", "Shift+F10", "Ctrl+=", "Ä", "Space",
                                 "Esc", "Alt+Shift+X", "Meta+Left"})
            QTest::newRow(same) << same << same;
        QTest::newRow("a small letter") << "a"
                                        << "A";
        QTest::newRow("the keypad's") << "Num+8"
                                      << "8";
        QTest::newRow("a modifier alone") << "Ctrl"
                                          << "";
        QTest::newRow("Shift alone") << "Shift"
                                     << "";
        QTest::newRow("no key") << "Foo"
                                << "";
        QTest::newRow("two keys") << "Left, A"
                                  << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    void keyWords() {
        QFETCH(QString, word);
        QFETCH(QString, read);
        const std::optional<KeyChord> key = KeyOfWord(word.toStdString());
        QCOMPARE(key ? QString::fromStdString(WordOf(*key)) : QString(), read);
    }
    void keyPressed_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bound");
        QTest::newRow("Shift+A is A") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A"
                                      << "A";
        QTest::newRow("Shift+F10 is itself") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << ""
                                             << "Shift+F10";
        QTest::newRow("Ctrl+J") << int(Qt::Key_J) << int(Qt::ControlModifier) << "\n"
                                << "Ctrl+J";
        QTest::newRow("the keypad's 8") << int(Qt::Key_8) << int(Qt::KeypadModifier) << "8"
                                        << "8";
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << ""
                                     << "";
        QTest::newRow("a dead key") << int(Qt::Key_Dead_Circumflex) << 0 << ""
                                    << "";
    }
    void keyPressed() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, bound);
        const std::optional<KeyChord> chord =
            KeyOfPress(QKeyCombination(Qt::KeyboardModifiers(modifiers), Qt::Key(key)), text);
        QCOMPARE(chord ? QString::fromStdString(WordOf(*chord)) : QString(), bound);
    }

    // A bound key asks for its command as the default did: a key alone
    // without Ctrl and Alt, a chord as it is; the default it replaced asks
    // for nothing any more.
    void boundKeysAct() {
        const Bindings bindings =
            ReadBindings("[Keys]\nleft=A\nright=Ctrl+J\nlarger=Ctrl++\n[Pad]\nturn=x\n", Path);
        const auto commands = [&](const QKeyEvent& press) {
            const std::vector<Command> found = bindings.Of(press);
            return QList<Command>(found.begin(), found.end());
        };
        using C = Command;
        QCOMPARE(commands(Press(Qt::Key_A)), QList{C::Left});
        QCOMPARE(commands(Press(Qt::Key_A, Qt::ShiftModifier)), QList{C::Left});
        QCOMPARE(commands(Press(Qt::Key_A, Qt::ControlModifier)), QList<C>());
        QCOMPARE(commands(Press(Qt::Key_A, Qt::AltModifier)), QList<C>());
        QCOMPARE(commands(Press(Qt::Key_Left)), QList{C::Slower});  // watching's own
        QCOMPARE(commands(Press(Qt::Key_J, Qt::ControlModifier)), QList{C::Right});
        QCOMPARE(commands(Press(Qt::Key_J)), QList<C>());
        // Ctrl++ as the default took it: with Shift or without.
        QCOMPARE(commands(Press(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier)),
                 QList{C::Larger});
        const std::vector<Command> x = bindings.Of(PadButton::X), up = bindings.Of(PadButton::Up);
        QCOMPARE(QList<C>(x.begin(), x.end()), (QList{C::Turn, C::KeysShown}));
        QCOMPARE(QList<C>(up.begin(), up.end()), QList{C::StepBack});  // watching's own
    }

    // The menu's shortcuts, the list of controls, the ready prompt and the
    // pause cover name the player's keys; a name too long for the cover is
    // cut short there. A line of the list tells of a controller's buttons
    // command by command once they are the player's.
    void shownEverywhere() {
        ScratchSettings settings;
        WriteFileBytes(settings.folder() + "/ini.ini",
                       "[Options]\nlanguage=en\n[Keys]\npause=Ctrl+Shift+Backspace\nstart=Space\n"
                       "left=A\n[Pad]\nturn=x\n");
        Tmainform w(settings.file());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* prompt = w.findChild<QLabel*>("labels");
        QCOMPARE(prompt->text(), QString::fromUtf8("Space 押ス"));

        QStringList menu;
        MenuWatch watch([&](QMenu& shown) {
            menu = EntriesOf(shown);
            shown.close();
        });
        w.game.FormKeyDown(VK_RETURN);
        w.OpenMenu();
        QVERIFY(watch.opened());
        QVERIFY2(menu.contains("&Pause\tCtrl+Shift+Backspace"), qPrintable(menu.join(" | ")));

        w.SetPaused(true);
        auto* cover = w.findChild<QLabel*>("Label4");
        QVERIFY(cover->isVisible());
        QVERIFY2(cover->text().endsWith(QString::fromUtf8("… 押ス")), qPrintable(cover->text()));
        QVERIFY(cover->fontMetrics().horizontalAdvance(cover->text()) <= cover->width());
        w.SetWindowScale(2);
        QVERIFY(cover->fontMetrics().horizontalAdvance(cover->text()) <= cover->width());

        TControlsBox box(&w, ReadBindings(FileBytes(settings.folder() + "/ini.ini").toStdString(),
                                          settings.file()));
        QStringList labels;
        for (const QLabel* label : box.findChildren<QLabel*>()) labels << label->text();
        const QString list = labels.join('\n');
        for (const char* line :
             {"Space\nstart a game; after a game, show a fresh board", "A, Right\nmove the pair",
              "Ctrl+Shift+Backspace\npause the game", "X\nTurn", "D-pad up", "Start\nStart a game",
              "Start\nPause", "Back\nMenu", "up, down\nchoose"})
            QVERIFY2(list.contains(line) == (QString(line) != "D-pad up"), line);
    }
};

QTEST_MAIN(TestBindings)
#include "test_bindings.moc"
