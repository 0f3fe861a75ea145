// The commands' rows against what the player meets: each row's keys and
// buttons ask for its command, and the menu, the list of controls (F1),
// --help and the manual page show what the row says. The keys take the
// modifiers they always took; while a recording is watched, the window's
// keys work the watch room.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "app/controls_box.h"
#include "app/game_menu.h"
#include "app/input/bindings.h"
#include "app/input/controls.h"
#include "support/file_bytes.h"
#include "support/menu_watch.h"
#include "support/scratch_mainform.h"
#include "tools/bot/bot.h"

namespace {

struct Press {
    int key;
    int modifiers = Qt::NoModifier;
    bool repeat = false;
};

}  // namespace

Q_DECLARE_METATYPE(Press)
Q_DECLARE_METATYPE(QList<Press>)

namespace {

QKeyEvent KeyEvent(QKeyCombination chord, Qt::KeyboardModifiers more = {}, bool repeat = false) {
    return QKeyEvent(QEvent::KeyPress, chord.key(), chord.keyboardModifiers() | more, QString(),
                     repeat);
}

void Send(QWidget& window, const Press& press) {
    QKeyEvent down(QEvent::KeyPress, press.key, Qt::KeyboardModifiers(press.modifiers), QString(),
                   press.repeat);
    QApplication::sendEvent(&window, &down);
    QKeyEvent up(QEvent::KeyRelease, press.key, Qt::KeyboardModifiers(press.modifiers), QString(),
                 press.repeat);
    QApplication::sendEvent(&window, &up);
}

QString Menu(const char* text) {
    return QCoreApplication::translate("Menu", text);
}

QStringList Split(const QString& keys) {
    return keys.split(", ");
}

// The bold words of a roff line of keys (`.B X` or `.BR X ", " Y`).
QStringList BoldWords(const QString& line) {
    QStringList words;
    static const QRegularExpression argument("\"([^\"]*)\"|(\\S+)");
    auto it = argument.globalMatch(line.section(' ', 1));
    for (int i = 0; it.hasNext(); ++i) {
        const QRegularExpressionMatch match = it.next();
        const QString word = match.captured(1).isNull() ? match.captured(2) : match.captured(1);
        if (i % 2 == 0) words << QString(word).replace("\\-", "-");
    }
    return words;
}

struct PageEntry {
    QStringList keys;
    QString text;
};

// The entries (.TP, a line of keys, the text) of the manual page between
// two of its headings.
QList<PageEntry> ManualEntries(const QString& page, const QString& from, const QString& to) {
    const QString part = page.section(from + "\n", 1).section("\n" + to, 0, 0);
    QList<PageEntry> entries;
    const QStringList lines = part.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i] != ".TP") continue;
        PageEntry entry{BoldWords(lines[++i]), {}};
        QStringList text;
        while (i + 1 < lines.size() &&
               !QRegularExpression("^\\.(TP|PP|SS|SH)").match(lines[i + 1]).hasMatch())
            text << lines[++i];
        entry.text = text.join('\n');
        entries << entry;
    }
    return entries;
}

// A game of the bot's, recorded.
std::string ARecording() {
    BotGame bot(7);
    Game& game = bot.game();
    bot.host().name = "Bot";
    game.HiNames.fill("Tie");
    game.HiScores.fill(0);
    game.recorder.on = true;
    game.recorder.utcNowMs = [] { return int64_t{1'800'000'000'000}; };
    bot.Play(60'000);
    return game.recorder.Finished() ? RecordingText(game.recorder.Current(), "test") : "";
}

}  // namespace

class TestCommands : public QObject {
    Q_OBJECT

    QStringList menu_;          // the menu's entries, in English
    QString controls_;          // the F1 box's words
    QString watchingControls_;  // the same while a recording is watched
    QString help_;              // what --help says
    QString manual_;            // the manual page the build made
    const Bindings bindings_;

  private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        ScratchMainform w;
        w.ApplyOptions({.language = LanguageChoice::English});
        QVERIFY(w.Shown());
        MenuWatch watch([&](QMenu& menu) {
            menu_ = EntriesOf(menu);
            menu.close();
        });
        w.OpenMenu();
        QVERIFY(watch.opened());
        TControlsBox box(&w, Bindings());
        for (const QLabel* label : box.findChildren<QLabel*>()) controls_ += label->text() + "\n";
        TControlsBox watching(&w, Bindings(), ControlsFor::Watching);
        for (const QLabel* label : watching.findChildren<QLabel*>())
            watchingControls_ += label->text() + "\n";

        QTemporaryDir folder;
        const QString program = folder.filePath("wispet");
        QVERIFY(QFile::copy(WISPET_EXE, program));
        WriteFileBytes(folder.filePath("ini.ini"), "[Options]\nlanguage=en\n");
        QProcess game;
        game.start(program, {"--help"});
        QVERIFY(game.waitForFinished(20000));
        help_ = QString::fromUtf8(game.readAllStandardOutput());
        QVERIFY(help_.contains("Keys:"));
        manual_ = QString::fromUtf8(FileBytes(WISPET_MANUAL));
        QVERIFY(manual_.contains(".SH CONTROLS"));
    }

    // Each row: its keys (with the modifiers they may take besides) and its
    // buttons ask for its command; the menu shows its entry with its first
    // key (or, once a controller was used, its first button); the list of
    // controls and --help give its lines.
    void eachRow_data() {
        QTest::addColumn<Command>("command");
        for (const CommandRow& row : CommandRows) QTest::newRow(row.name) << row.command;
    }
    void eachRow() {
        QFETCH(Command, command);
        const CommandRow& row = RowOf(command);
        for (const KeyChord& key : row.keys) {
            if (key.None()) continue;
            QList<Qt::KeyboardModifiers> besides{Qt::NoModifier, Qt::KeypadModifier};
            if (key.free & Qt::ShiftModifier) besides << Qt::ShiftModifier;
            for (const Qt::KeyboardModifiers more : besides) {
                const QKeyEvent press = KeyEvent(key.chord, more);
                const std::vector<Command> found = bindings_.Of(press);
                QVERIFY2(std::find(found.begin(), found.end(), command) != found.end(),
                         qPrintable(QKeySequence(press.keyCombination()).toString()));
            }
        }
        for (const std::optional<PadButton>& button : row.buttons) {
            if (!button) continue;
            const std::vector<Command> found = bindings_.Of(*button);
            QVERIFY(std::find(found.begin(), found.end(), command) != found.end());
        }

        // The entries for a recording watched are in the menu only then (see test_watch_study).
        if (row.menu.text && row.menu.list == MenuList::None &&
            row.menu.enabled != MenuEntry::WhileWatching) {
            const QString shortcut =
                row.keys[0].None() ? QString() : "\t" + QKeySequence(row.keys[0].chord).toString();
            const QString entry = Menu(row.menu.text) + shortcut;
            QVERIFY2(std::any_of(menu_.begin(), menu_.end(),
                                 [&](const QString& shown) { return shown.startsWith(entry); }),
                     qPrintable(entry + " in " + menu_.join(" | ")));
            const QString button = bindings_.ButtonsOf(command).empty()
                                       ? QString()
                                       : "\t" + bindings_.ShownButton(command);
            MenuOffer offer{.gameRuns = true, .padLast = true};
            QString seen;
            MenuWatch watch([&](QMenu& menu) {
                for (const QAction* action : menu.actions())
                    if (action->text().startsWith(Menu(row.menu.text))) seen = action->text();
                menu.close();
            });
            RunGameMenu(nullptr, {0, 0}, offer, bindings_);
            QCOMPARE(seen, Menu(row.menu.text) + button);
        }
        // In the F1 box where the row acts: in play, while watching, or both.
        for (const ControlLine& line : {row.line, row.padLine}) {
            if (!line.keys) continue;
            const QString shown = ControlText(line.keys) + "\n" + ControlText(line.does) + "\n";
            QCOMPARE(controls_.contains(shown), row.acts != Acts::Watching);
            QCOMPARE(watchingControls_.contains(shown), row.acts != Acts::InPlay);
            QVERIFY2(QRegularExpression(QString("\n  ") + (line.setIn ? "  " : "") +
                                        QRegularExpression::escape(line.keys) + " +" +
                                        QRegularExpression::escape(line.does) + "\n")
                         .match(help_)
                         .hasMatch(),
                     line.keys);
        }
    }

    // The menu's entries, in the rows' order, each where the menu has it.
    void menuInTheRowsOrder() {
        QStringList expected;
        for (const std::optional<Command>& place : GameMenu)
            if (place && RowOf(*place).menu.text &&
                RowOf(*place).menu.enabled != MenuEntry::WhileWatching)
                expected << Menu(RowOf(*place).menu.text);
        QStringList shown;
        for (const QString& entry : menu_)
            if (std::any_of(expected.begin(), expected.end(),
                            [&](const QString& text) { return entry.startsWith(text); }))
                shown << entry.section('\t', 0, 0).section(" (", 0, 0);
        QCOMPARE(shown, expected);
    }

    // The keys take the modifiers they took before their rows: the game's
    // keys and the plain shortcuts without Ctrl and Alt, the sizes with
    // Ctrl alone or with Shift, F11 and Ctrl+N alone, Shift+F10 as it is;
    // while watching, Right and Left without Ctrl, P and Escape with
    // anything. A controller's buttons likewise.
    void lookedUp_data() {
        QTest::addColumn<Press>("press");
        QTest::addColumn<QList<Command>>("commands");
        const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier,
                  meta = Qt::MetaModifier, keypad = Qt::KeypadModifier;
        using C = Command;
        QTest::newRow("P") << Press{Qt::Key_P} << QList{C::Pause, C::Hold};
        QTest::newRow("Shift+P") << Press{Qt::Key_P, shift} << QList{C::Pause, C::Hold};
        QTest::newRow("Ctrl+P") << Press{Qt::Key_P, ctrl} << QList{C::Hold};
        QTest::newRow("Alt+Pause") << Press{Qt::Key_Pause, alt} << QList{C::Hold};
        QTest::newRow("M") << Press{Qt::Key_M} << QList{C::Sound};
        QTest::newRow("Ctrl+M") << Press{Qt::Key_M, ctrl} << QList<C>{};
        QTest::newRow("Ctrl+=") << Press{Qt::Key_Equal, ctrl} << QList{C::Larger};
        QTest::newRow("Ctrl+Shift+=") << Press{Qt::Key_Equal, ctrl | shift} << QList{C::Larger};
        QTest::newRow("Ctrl++ on the keypad")
            << Press{Qt::Key_Plus, ctrl | keypad} << QList{C::Larger};
        QTest::newRow("Ctrl+Alt+=") << Press{Qt::Key_Equal, ctrl | alt} << QList<C>{};
        QTest::newRow("Ctrl+Meta+=") << Press{Qt::Key_Equal, ctrl | meta} << QList<C>{};
        QTest::newRow("=") << Press{Qt::Key_Equal} << QList{C::Faster};
        QTest::newRow("Ctrl+Shift+-") << Press{Qt::Key_Minus, ctrl | shift} << QList{C::Smaller};
        QTest::newRow("Ctrl+0 on the keypad") << Press{Qt::Key_0, ctrl | keypad} << QList{C::Size1};
        QTest::newRow("F11") << Press{Qt::Key_F11} << QList{C::Fullscreen};
        QTest::newRow("Shift+F11") << Press{Qt::Key_F11, shift} << QList<C>{};
        QTest::newRow("F10") << Press{Qt::Key_F10} << QList<C>{};
        QTest::newRow("Shift+F10") << Press{Qt::Key_F10, shift} << QList{C::Menu};
        QTest::newRow("Ctrl+Shift+F10") << Press{Qt::Key_F10, ctrl | shift} << QList<C>{};
        QTest::newRow("Menu") << Press{Qt::Key_Menu} << QList{C::Menu};
        QTest::newRow("Ctrl+N") << Press{Qt::Key_N, ctrl} << QList{C::NewGame};
        QTest::newRow("Ctrl+Shift+N") << Press{Qt::Key_N, ctrl | shift} << QList<C>{};
        QTest::newRow("N") << Press{Qt::Key_N} << QList<C>{};
        QTest::newRow("Ctrl+Q") << Press{Qt::Key_Q, ctrl} << QList{C::Quit};
        QTest::newRow("Ctrl+Alt+Q") << Press{Qt::Key_Q, ctrl | alt} << QList<C>{};
        QTest::newRow("F1") << Press{Qt::Key_F1} << QList{C::Controls};
        QTest::newRow("Enter") << Press{Qt::Key_Return}
                               << QList{C::Start, C::DoneWatching, C::PlayFromHere};
        QTest::newRow("keypad Enter")
            << Press{Qt::Key_Enter, keypad} << QList{C::Start, C::DoneWatching, C::PlayFromHere};
        QTest::newRow("Ctrl+Enter")
            << Press{Qt::Key_Return, ctrl} << QList{C::DoneWatching, C::PlayFromHere};
        QTest::newRow("Home") << Press{Qt::Key_Home} << QList{C::ToStart};
        QTest::newRow("Shift+End") << Press{Qt::Key_End, shift} << QList{C::ToEnd};
        QTest::newRow("Ctrl+Home") << Press{Qt::Key_Home, ctrl} << QList<C>{};
        QTest::newRow("Page Down") << Press{Qt::Key_PageDown} << QList{C::OnTen};
        QTest::newRow(",") << Press{Qt::Key_Comma} << QList{C::StepBack};
        QTest::newRow(". on the keypad") << Press{Qt::Key_Period, keypad} << QList{C::StepOn};
        QTest::newRow("[") << Press{Qt::Key_BracketLeft} << QList{C::ChainBack};
        QTest::newRow("]") << Press{Qt::Key_BracketRight} << QList{C::ChainOn};
        QTest::newRow("K") << Press{Qt::Key_K} << QList{C::KeysShown};
        QTest::newRow("Ctrl+K") << Press{Qt::Key_K, ctrl} << QList<C>{};
        QTest::newRow("Shift+Left") << Press{Qt::Key_Left, shift} << QList{C::Left, C::Slower};
        QTest::newRow("Ctrl+Left") << Press{Qt::Key_Left, ctrl} << QList<C>{};
        QTest::newRow("Alt+Right") << Press{Qt::Key_Right, alt} << QList{C::Faster};
        QTest::newRow("Ctrl+Up") << Press{Qt::Key_Up, ctrl} << QList<C>{};
        QTest::newRow("Down") << Press{Qt::Key_Down} << QList{C::Drop};
        QTest::newRow("Ctrl+Escape") << Press{Qt::Key_Escape, ctrl} << QList{C::StopWatching};
        QTest::newRow("A") << Press{Qt::Key_A} << QList<C>{};
    }
    void lookedUp() {
        QFETCH(Press, press);
        QFETCH(QList<Command>, commands);
        const QKeyEvent event(QEvent::KeyPress, press.key, Qt::KeyboardModifiers(press.modifiers));
        const std::vector<Command> found = bindings_.Of(event);
        QCOMPARE(QList<Command>(found.begin(), found.end()), commands);
    }
    void buttonsLookedUp_data() {
        QTest::addColumn<PadButton>("button");
        QTest::addColumn<QList<Command>>("commands");
        using C = Command;
        QTest::newRow("Start") << PadButton::Start
                               << QList{C::Start, C::Pause, C::Hold, C::DoneWatching};
        QTest::newRow("D-pad up") << PadButton::Up << QList{C::Turn, C::StepBack};
        QTest::newRow("D-pad down") << PadButton::Down << QList{C::Drop, C::StepOn};
        QTest::newRow("the stick's up") << PadButton::StickUp << QList<C>{};
        QTest::newRow("A") << PadButton::A << QList{C::Turn, C::PlayFromHere};
        QTest::newRow("B") << PadButton::B << QList{C::Turn, C::StopWatching};
        QTest::newRow("X") << PadButton::X << QList{C::Turn, C::KeysShown};
        QTest::newRow("LB") << PadButton::LeftShoulder << QList{C::ChainBack};
        QTest::newRow("RB") << PadButton::RightShoulder << QList{C::ChainOn};
        QTest::newRow("Right") << PadButton::Right << QList{C::Right, C::Faster};
        QTest::newRow("Back") << PadButton::Back << QList{C::Menu};
    }
    void buttonsLookedUp() {
        QFETCH(PadButton, button);
        QFETCH(QList<Command>, commands);
        const std::vector<Command> found = bindings_.Of(button);
        QCOMPARE(QList<Command>(found.begin(), found.end()), commands);
    }

    // The manual page's lists of controls are the rows': each of its
    // entries the text of a row, after that row's keys (and those of the
    // rows after it that it describes too); nothing else.
    void manualPage() {
        for (const bool pad : {false, true}) {
            const QList<PageEntry> entries =
                pad ? ManualEntries(manual_, ".SS \"With a game controller\"", ".SH RECORDINGS")
                    : ManualEntries(manual_, ".SH CONTROLS", ".SS \"With a game controller\"");
            int described = 0;
            for (size_t i = 0; i < std::size(CommandRows); ++i) {
                const CommandRow& row = CommandRows[i];
                const ManualEntry& manual = pad ? row.padManual : row.manual;
                if (!manual.text) continue;
                QStringList keys = Split(manual.keys ? manual.keys : row.line.keys);
                for (size_t j = i + 1; !pad && j < std::size(CommandRows); ++j) {
                    if (!CommandRows[j].line.keys) continue;
                    if (CommandRows[j].manual.text) break;
                    keys << Split(CommandRows[j].line.keys);
                }
                QVERIFY2(described < entries.size(), row.name);
                QCOMPARE(entries[described].keys, keys);
                QCOMPARE(entries[described].text, QString(manual.text));
                ++described;
            }
            QCOMPARE(entries.size(), described);
        }
    }

    // While a recording is watched, the keys work it: Right, + or = double
    // its speed up to 8x (also held down), Left or - halve it, P holds it,
    // Escape stops watching; Enter does so only once it has ended, and the
    // game's own keys do nothing; the other shortcuts work as ever.
    void whileWatching_data() {
        QTest::addColumn<QList<Press>>("presses");
        QTest::addColumn<QString>("mark");  // empty: no longer watching
        const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
        QTest::newRow("Right") << QList<Press>{{Qt::Key_Right}} << "▶ 2×";
        QTest::newRow("+") << QList<Press>{{Qt::Key_Plus, shift}} << "▶ 2×";
        QTest::newRow("=") << QList<Press>{{Qt::Key_Equal}} << "▶ 2×";
        QTest::newRow("Right held")
            << QList<Press>{{Qt::Key_Right}, {Qt::Key_Right, 0, true}, {Qt::Key_Right, 0, true}}
            << "▶ 8×";
        QTest::newRow("up to 8x") << QList<Press>(4, {Qt::Key_Right}) << "▶ 8×";
        QTest::newRow("Right, Left") << QList<Press>{{Qt::Key_Right}, {Qt::Key_Left}} << "▶ 1×";
        QTest::newRow("Right, -") << QList<Press>{{Qt::Key_Right}, {Qt::Key_Minus}} << "▶ 1×";
        QTest::newRow("Ctrl+Right") << QList<Press>{{Qt::Key_Right, ctrl}} << "▶ 1×";
        QTest::newRow("P") << QList<Press>{{Qt::Key_P}} << "❚❚ 1×";
        QTest::newRow("P held") << QList<Press>{{Qt::Key_P}, {Qt::Key_P, 0, true}} << "❚❚ 1×";
        QTest::newRow("P twice") << QList<Press>{{Qt::Key_P}, {Qt::Key_P}} << "▶ 1×";
        QTest::newRow("Enter before the end, Up, Down")
            << QList<Press>{{Qt::Key_Return}, {Qt::Key_Up}, {Qt::Key_Down}} << "▶ 1×";
        QTest::newRow("Escape") << QList<Press>{{Qt::Key_Escape}} << "";
        QTest::newRow("M") << QList<Press>{{Qt::Key_M}} << "▶ 1×";
        QTest::newRow("End") << QList<Press>{{Qt::Key_End}} << "■ 1×";
        QTest::newRow("End, Home") << QList<Press>{{Qt::Key_End}, {Qt::Key_Home}} << "▶ 1×";
        QTest::newRow("P, End, Home")
            << QList<Press>{{Qt::Key_P}, {Qt::Key_End}, {Qt::Key_Home}} << "❚❚ 1×";
        QTest::newRow("End, Enter") << QList<Press>{{Qt::Key_End}, {Qt::Key_Return}} << "";
        QTest::newRow("P, a step on, K")
            << QList<Press>{{Qt::Key_P}, {Qt::Key_Period}, {Qt::Key_K}} << "❚❚ 1×";
    }
    void whileWatching() {
        QFETCH(QList<Press>, presses);
        QFETCH(QString, mark);
        static const std::string recording = ARecording();
        QVERIFY(!recording.empty());
        ScratchMainform w;
        QVERIFY(w.Shown());
        std::string why;
        QVERIFY2(w.watch.Start(recording, why), why.c_str());
        for (const Press& press : presses) Send(w, press);
        QString shown;
        for (const QLabel* label : w.findChildren<QLabel*>())
            if (label->isVisible() && label->text().endsWith(QString::fromUtf8("×")))
                shown = label->text().simplified();  // the held mark stands further apart
        QCOMPARE(shown, mark);
        QCOMPARE(w.watch.Watching(), !mark.isEmpty());
        QVERIFY(w.game.Idle);  // the window's own game never started
        QCOMPARE(w.SoundOn(), presses.front().key != Qt::Key_M);
        w.watch.Stop();
    }
};

QTEST_MAIN(TestCommands)
#include "test_commands.moc"
