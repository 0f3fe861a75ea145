#pragma once

#include <QKeyCombination>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "app/input/pad_press.h"
#include "game/game.h"
#include "records/settings/options_file.h"

// Everything the player can ask of the main window, one row each (below):
// the menu, the keyboard, a controller, the list of controls (F1 and
// --help) and the manual page all read the rows, and Tmainform::Do does
// what a row asks.
enum class Command {
    // The keys and the menu: every row of the list of controls.
    Start,
    Left,
    Right,
    Turn,
    Drop,
    Pause,
    Sound,
    NewGame,
    Larger,
    Smaller,
    Size1,
    Fullscreen,
    Controls,
    Menu,
    Quit,
    // The menu's alone: the player's own keys and buttons.
    ChangeControls,
    // The menu's alone: the lists it offers, and the look of the figures.
    Watch,
    Sizes,
    Language,
    ColourSafe,
    Games,
    // While a recording is watched: the watch room's.
    Faster,
    Slower,
    Hold,
    StopWatching,
    DoneWatching,
    // Studying the recording watched: seeks, steps, the keys pressed, and
    // a practice game from the moment shown.
    ToStart,
    ToEnd,
    BackTen,
    OnTen,
    StepBack,
    StepOn,
    ChainBack,
    ChainOn,
    KeysShown,
    PlayFromHere,
};

// What the player asked: a command, with the entry chosen of its list in the menu.
struct Asked {
    Command command;
    int item = 0;                // a size, a language (LanguageChoice)
    std::string recording = {};  // the recording to watch
};

// Where a command acts.
enum class Acts {
    Anywhere,
    InPlay,    // the game's own keys: they do nothing while a recording is watched
    Watching,  // the watch room's, while a recording is watched; nothing otherwise
};

// A key as a command takes it: the key and the modifiers held with it,
// where the `free` ones may be held or not. The keypad's may always be.
struct KeyChord {
    QKeyCombination chord = Qt::Key_unknown;
    Qt::KeyboardModifiers free = {};

    constexpr bool None() const { return chord.key() == Qt::Key_unknown; }
    constexpr bool operator==(const KeyChord&) const = default;

    // Without Ctrl and Alt, which are left to the desktop's shortcuts; Shift as it comes.
    static constexpr KeyChord Plain(Qt::Key key) {
        return {key, AllBut(Qt::ControlModifier | Qt::AltModifier)};
    }
    // With these modifiers and no others.
    static constexpr KeyChord Only(QKeyCombination chord) { return {chord}; }
    // With these modifiers, with or without Shift (often needed to type + at all).
    static constexpr KeyChord ShiftOrNot(QKeyCombination chord) {
        return {chord, Qt::ShiftModifier};
    }
    // Without Ctrl; with anything held.
    static constexpr KeyChord WithoutCtrl(Qt::Key key) {
        return {key, AllBut(Qt::ControlModifier)};
    }
    static constexpr KeyChord Anyhow(Qt::Key key) { return {key, AllBut({})}; }

  private:
    static constexpr Qt::KeyboardModifiers AllBut(Qt::KeyboardModifiers held) {
        return Qt::KeyboardModifiers(Qt::KeyboardModifierMask) & ~held;
    }
};

// A held key repeating, or a controller's held direction: whether that
// repeats the command, or is taken and does nothing.
enum class Repeats { Never, Keys, KeysAndPad };

// A command's entry in the game's menu.
enum class MenuList {
    None,     // one entry
    Inline,   // an entry for each item of its list, in the menu itself
    Submenu,  // a menu of the items, named after the row (`languageMenu`)
};
struct MenuEntry {
    // WhileWatching: in the menu only while a recording is watched, and
    // enabled when the watch room can do it.
    enum When { Always, WhileAGameRuns, WhileWatching };
    const char* text = nullptr;        // none: not in the menu
    const char* pausedText = nullptr;  // instead while the game is paused
    MenuList list = MenuList::None;
    When enabled = Always;  // a running game's menu opens on its WhileAGameRuns entry
};

// A line of the list of controls: the keys, or a controller's buttons, and
// what they do.
struct ControlLine {
    const char* keys = nullptr;  // none: no line
    const char* does = "";
    bool setIn = false;  // a line under the heading before it
};

// A command's entry in the manual page's list of controls: the keys, as
// its line gives them where none are given here, then `also` in plain
// type, then its text (roff). A row with a line but no text here joins
// the entry before it.
struct ManualEntry {
    const char* keys = nullptr;
    const char* also = nullptr;
    const char* text = nullptr;
};

struct CommandRow {
    Command command;
    const char* name;  // as the settings file names it
    // Its line in the dialog where the player binds keys and buttons of
    // its own (BindingsDialog); none: the player binds none.
    const char* binding = nullptr;
    Acts acts = Acts::Anywhere;
    std::array<KeyChord, 3> keys = {};                     // the defaults, the one shown first
    std::array<std::optional<PadButton>, 5> buttons = {};  // likewise a controller's
    Repeats repeats = Repeats::Never;
    int gameKey = 0;                        // the game's own key it stands for
    bool PlayerOptions::*option = nullptr;  // the option it switches on and off
    MenuEntry menu = {};
    ControlLine line = {};
    ControlLine padLine = {};
    ManualEntry manual = {};
    ManualEntry padManual = {};
};

// The rows, in the order of the enum above, which is the order of the list
// of controls and the manual page. To add a command:
//   - its value in the enum above and its row here: its name, its keys and
//     buttons, what it shows in the menu (then its place in GameMenu below),
//     its line in the list of controls and the manual page where it has one;
//   - what it does, in Tmainform::Do (or, for Acts::Watching, in
//     WatchRoom::Do); a row that switches an option does it by itself, and
//     one that stands for a game key likewise;
//   - `cmake --build build --target texts` for the translations of its texts.
inline constexpr CommandRow CommandRows[] = {
    {.command = Command::Start,
     .name = "start",
     //: ja: 遊戯ヲ始メル
     .binding = QT_TRANSLATE_NOOP("Controls", "Start a game"),
     .acts = Acts::InPlay,
     .keys = {KeyChord::Plain(Qt::Key_Return), KeyChord::Plain(Qt::Key_Enter)},
     .buttons = {PadButton::Start},
     .repeats = Repeats::Keys,
     .gameKey = VK_RETURN,
     //: ja: Enter
     .line = {QT_TRANSLATE_NOOP("Controls", "Enter"),
              //: ja: 遊戯ヲ始メル。遊戯ノ後ハ新シイ盤ヲ出ス
              QT_TRANSLATE_NOOP("Controls", "start a game; after a game, show a fresh board")},
     //: ja: Start
     .padLine = {QT_TRANSLATE_NOOP("Controls", "Start"),
                 //: ja: Enter ト同ジ。遊戯中ハ一時停止ト再開
                 QT_TRANSLATE_NOOP("Controls", "as Enter; during a game, pause and go on")},
     .manual = {.text = "Start a game.\n"
                        "After a game, show a fresh board; a second Enter starts it."},
     .padManual = {.keys = "Start",
                   .text = "What\n.B Enter\ndoes; during a game, pause it and go on."}},
    {.command = Command::Left,
     .name = "left",
     //: ja: 左ヘ動カス
     .binding = QT_TRANSLATE_NOOP("Controls", "Move left"),
     .acts = Acts::InPlay,
     .keys = {KeyChord::Plain(Qt::Key_Left)},
     .buttons = {PadButton::Left},
     .repeats = Repeats::KeysAndPad,
     .gameKey = VK_LEFT,
     //: ja: ←, →
     .line = {QT_TRANSLATE_NOOP("Controls", "Left, Right"),
              //: ja: 組ヲ一列動カス
              QT_TRANSLATE_NOOP("Controls", "move the pair one column")},
     //: ja: 十字キー, 左スティック
     .padLine = {QT_TRANSLATE_NOOP("Controls", "D-pad, left stick"),
                 //: ja: 組ヲ動カス (押シ続ケルト繰リ返ス)。下デ落トス
                 QT_TRANSLATE_NOOP("Controls", "move the pair, held to repeat; down drops")},
     .manual = {.text = "Move the pair one column."},
     .padManual = {.keys = "D-pad left, right",
                   .also = ", or the left stick",
                   .text = "Move the pair; held, it repeats after 500 ms, 30 times a second.\n"
                           "The stick counts once it is pushed past half way, once per push."}},
    {.command = Command::Right,
     .name = "right",
     //: ja: 右ヘ動カス
     .binding = QT_TRANSLATE_NOOP("Controls", "Move right"),
     .acts = Acts::InPlay,
     .keys = {KeyChord::Plain(Qt::Key_Right)},
     .buttons = {PadButton::Right},
     .repeats = Repeats::KeysAndPad,
     .gameKey = VK_RIGHT},
    {.command = Command::Turn,
     .name = "turn",
     //: ja: 回ス
     .binding = QT_TRANSLATE_NOOP("Controls", "Turn"),
     .acts = Acts::InPlay,
     .keys = {KeyChord::Plain(Qt::Key_Up)},
     .buttons = {PadButton::Up, PadButton::A, PadButton::B, PadButton::X, PadButton::Y},
     .repeats = Repeats::Keys,
     .gameKey = VK_UP,
     //: ja: ↑
     .line = {QT_TRANSLATE_NOOP("Controls", "Up"),
              //: ja: 組ヲ右ニ回ス
              QT_TRANSLATE_NOOP("Controls", "turn the pair clockwise")},
     //: ja: 十字キー上, A, B, X, Y
     .padLine = {QT_TRANSLATE_NOOP("Controls", "D-pad up, A, B, X, Y"),
                 QT_TRANSLATE_NOOP("Controls", "turn the pair clockwise")},
     .manual = {.text = "Turn the pair clockwise."},
     .padManual = {.keys = "D-pad up, A, B, X, Y", .text = "Turn the pair clockwise."}},
    {.command = Command::Drop,
     .name = "drop",
     //: ja: 落トス
     .binding = QT_TRANSLATE_NOOP("Controls", "Drop"),
     .acts = Acts::InPlay,
     .keys = {KeyChord::Plain(Qt::Key_Down)},
     .buttons = {PadButton::Down},
     .repeats = Repeats::Keys,
     .gameKey = VK_DOWN,
     //: ja: ↓
     .line = {QT_TRANSLATE_NOOP("Controls", "Down"),
              //: ja: 組ヲ落トス
              QT_TRANSLATE_NOOP("Controls", "drop the pair")},
     .manual = {.text = "Drop the pair."},
     .padManual = {.keys = "D-pad down",
                   .also = ", or the left stick down",
                   .text = "Drop the pair."}},
    {.command = Command::Pause,
     .name = "pause",
     //: ja: 一時停止
     .binding = QT_TRANSLATE_NOOP("Controls", "Pause"),
     .acts = Acts::InPlay,
     .keys = {KeyChord::Plain(Qt::Key_P), KeyChord::Plain(Qt::Key_Pause)},
     .buttons = {PadButton::Start},  // while a game runs; before and after one, Start is Enter
     //: ja: 一時停止(&P)
     .menu = {.text = QT_TRANSLATE_NOOP("Menu", "&Pause"),
              //: ja: 再開(&P)
              .pausedText = QT_TRANSLATE_NOOP("Menu", "&Resume"),
              .enabled = MenuEntry::WhileAGameRuns},
     //: ja: P, Pause
     .line = {QT_TRANSLATE_NOOP("Controls", "P, Pause"),
              //: ja: 一時停止。モウ一度デ再開
              QT_TRANSLATE_NOOP("Controls", "pause the game; again to go on")},
     .manual = {.text = "Pause the game, the well covered; again to go on.\n"
                        "A game also pauses by itself when another program takes the keyboard "
                        "or its window is minimised or hidden, and goes on only when the player "
                        "resumes it.\n"
                        "While paused nothing runs, and the game goes on exactly where it "
                        "stopped."}},
    {.command = Command::Sound,
     .name = "sound",
     //: ja: 音ヲ消ス・鳴ラス
     .binding = QT_TRANSLATE_NOOP("Controls", "Sound on and off"),
     .keys = {KeyChord::Plain(Qt::Key_M)},
     .option = &PlayerOptions::soundOn,
     //: ja: 音(&M)
     .menu = {QT_TRANSLATE_NOOP("Menu", "&Sound")},
     //: ja: M
     .line = {QT_TRANSLATE_NOOP("Controls", "M"),
              //: ja: 音ヲ消ス。モウ一度デ鳴ラス
              QT_TRANSLATE_NOOP("Controls", "sound off; again to turn it on")},
     .manual = {.text = "Sound off; again to turn it on.\n"
                        "Sounds that come while it is off are never played later.\n"
                        "The next run starts with the sound as it was left."}},
    {.command = Command::NewGame,
     .name = "newgame",
     //: ja: 新シイ遊戯
     .binding = QT_TRANSLATE_NOOP("Controls", "New game"),
     .keys = {KeyChord::Only(Qt::CTRL | Qt::Key_N)},
     //: ja: 新シイ遊戯(&N)
     .menu = {QT_TRANSLATE_NOOP("Menu", "&New game")},
     //: ja: Ctrl+N
     .line = {QT_TRANSLATE_NOOP("Controls", "Ctrl+N"),
              //: ja: 新シイ遊戯。遊戯中ハ先ニ尋ネル
              QT_TRANSLATE_NOOP("Controls", "a new game; during a game, asks first")},
     .manual = {.text = "A new game: in the ready state it starts one, after a game it brings a "
                        "fresh board and starts it, and during a game it asks first, then ends "
                        "the game as the stack reaching the top would."}},
    {.command = Command::Larger,
     .name = "larger",
     //: ja: 窓ヲ大キク
     .binding = QT_TRANSLATE_NOOP("Controls", "Window larger"),
     .keys = {KeyChord::ShiftOrNot(Qt::CTRL | Qt::Key_Equal),
              KeyChord::ShiftOrNot(Qt::CTRL | Qt::Key_Plus)},
     //: ja: Ctrl+=, Ctrl++
     .line = {QT_TRANSLATE_NOOP("Controls", "Ctrl+=, Ctrl++"),
              //: ja: 窓ヲ一回リ大キク
              QT_TRANSLATE_NOOP("Controls", "the window a size larger")},
     .manual = {.text = "The window a size larger or smaller, enlarged by whole pixels: 2\\(mu is "
                        "240 \\(mu 534 pixels, 3\\(mu 360 \\(mu 801, up to the largest that fits "
                        "the screen.\n"
                        "The window keeps its centre, and the next run starts at the same size."}},
    {.command = Command::Smaller,
     .name = "smaller",
     //: ja: 窓ヲ小サク
     .binding = QT_TRANSLATE_NOOP("Controls", "Window smaller"),
     .keys = {KeyChord::ShiftOrNot(Qt::CTRL | Qt::Key_Minus)},
     //: ja: Ctrl+-
     .line = {QT_TRANSLATE_NOOP("Controls", "Ctrl+-"),
              //: ja: 窓ヲ一回リ小サク
              QT_TRANSLATE_NOOP("Controls", "the window a size smaller")}},
    {.command = Command::Size1,
     .name = "size1",
     //: ja: 窓ヲ元ノ大キサニ
     .binding = QT_TRANSLATE_NOOP("Controls", "Window at its own size"),
     .keys = {KeyChord::ShiftOrNot(Qt::CTRL | Qt::Key_0)},
     //: ja: Ctrl+0
     .line = {QT_TRANSLATE_NOOP("Controls", "Ctrl+0"),
              //: ja: 窓ヲ元ノ大キサニ
              QT_TRANSLATE_NOOP("Controls", "the window at its own size")},
     .manual = {.text = "The window at its own size, 120 \\(mu 267 pixels."}},
    {.command = Command::Fullscreen,
     .name = "fullscreen",
     //: ja: 全画面
     .binding = QT_TRANSLATE_NOOP("Controls", "Fullscreen"),
     .keys = {KeyChord::Only(Qt::Key_F11)},
     .option = &PlayerOptions::fullscreen,
     //: ja: 全画面(&F)
     .menu = {QT_TRANSLATE_NOOP("Menu", "&Fullscreen")},
     //: ja: F11
     .line = {QT_TRANSLATE_NOOP("Controls", "F11"),
              //: ja: 全画面。モウ一度デ戻ル
              QT_TRANSLATE_NOOP("Controls", "fullscreen; again to leave it")},
     .manual = {.text = "Fullscreen: the window covers the screen, and the game is shown at the "
                        "largest whole size that fits, 2\\(mu on a 1280 \\(mu 800 screen, centred "
                        "in the night sky's deep blue.\n"
                        "Again to leave it: the window is back at its size and place.\n"
                        "The next run starts as it was left; under gamescope (a Steam Deck's game "
                        "mode) the game starts fullscreen by itself."}},
    {.command = Command::Controls,
     .name = "controls",
     //: ja: 遊ビ方ト版
     .binding = QT_TRANSLATE_NOOP("Controls", "Controls and version"),
     .keys = {KeyChord::Plain(Qt::Key_F1)},
     //: ja: 遊ビ方ト版(&H)…
     .menu = {QT_TRANSLATE_NOOP("Menu", "&Controls and version…")},
     //: ja: F1
     .line = {QT_TRANSLATE_NOOP("Controls", "F1"),
              //: ja: 遊ビ方ト版ヲ見ル
              QT_TRANSLATE_NOOP("Controls", "these controls and the version")},
     .manual = {.text = "These keys with the version and the home page."}},
    {.command = Command::Menu,
     .name = "menu",
     //: ja: メニュー
     .binding = QT_TRANSLATE_NOOP("Controls", "Menu"),
     .keys = {KeyChord::Plain(Qt::Key_Menu), KeyChord::Only(Qt::SHIFT | Qt::Key_F10)},
     .buttons = {PadButton::Back},
     //: ja: Menu, Shift+F10
     .line = {QT_TRANSLATE_NOOP("Controls", "Menu, Shift+F10"),
              //: ja: メニュー。右クリックデモ開ク
              QT_TRANSLATE_NOOP("Controls", "the menu; a right click opens it too")},
     //: ja: Back
     .padLine = {QT_TRANSLATE_NOOP("Controls", "Back"),
                 //: ja: メニュー。A デ選ビ、B デ戻ル
                 QT_TRANSLATE_NOOP("Controls", "the menu: A chooses, B leaves")},
     .manual = {.also = ", a right click",
                .text = "Open the menu: a new game, pause or go on, watch a recording, the sizes, "
                        "the fullscreen, the sound, the language, keys and buttons of the player's "
                        "own, these keys with the version and the home page, and quit.\n"
                        "The game waits while the menu is open."},
     .padManual = {.keys = "Back",
                   .also = " (Select)",
                   .text = "The menu. The D-pad goes through it,\n"
                           ".B A\nchooses and\n.B B\nleaves it; in a box of the game's,\n"
                           ".B A\ndoes what\n.B Enter\ndoes and\n.B B\nwhat\n.B Escape\ndoes."}},
    {.command = Command::Quit,
     .name = "quit",
     //: ja: 閉ジル
     .binding = QT_TRANSLATE_NOOP("Controls", "Quit"),
     .keys = {KeyChord::Only(Qt::CTRL | Qt::Key_Q)},
     //: ja: 閉ジル(&C)
     .menu = {QT_TRANSLATE_NOOP("Menu", "&Quit")},
     //: ja: Ctrl+Q
     .line = {QT_TRANSLATE_NOOP("Controls", "Ctrl+Q"),
              //: ja: 閉ジル。窓ノ × ト同ジ
              QT_TRANSLATE_NOOP("Controls", "quit, as the window's cross does")},
     .manual = {.text = "Quit, as the close button does."}},
    {.command = Command::ChangeControls,
     .name = "changecontrols",
     //: ja: キー・ボタン(&K)…
     .menu = {QT_TRANSLATE_NOOP("Menu", "&Keys and buttons…")}},

    // The recordings of the table's entries, the window's sizes, the languages.
    {.command = Command::Watch,
     .name = "watch",
     //: ja: 観ル(&W)
     .menu = {.text = QT_TRANSLATE_NOOP("Menu", "&Watch"), .list = MenuList::Submenu}},
    {.command = Command::Sizes, .name = "sizes", .menu = {.list = MenuList::Inline}},
    {.command = Command::Language,
     .name = "language",
     //: ja: 言語(&L)
     .menu = {.text = QT_TRANSLATE_NOOP("Menu", "&Language"), .list = MenuList::Submenu}},
    {.command = Command::ColourSafe,
     .name = "coloursafe",
     .option = &PlayerOptions::colourSafe,
     //: ja: 見分ケ易イ色(&O)
     .menu = {QT_TRANSLATE_NOOP("Menu", "C&olour-safe")}},
    // The games kept, with the player's figures: an entry of Watch's list.
    {.command = Command::Games, .name = "games"},

    // Watching: Right or + doubles the speed, Left or - halves it, P holds
    // the recording, Escape stops watching, and Enter too once it has ended;
    // a controller's D-pad, Start (for both) and B do the same. Their lines
    // show in the list of controls while a recording is watched.
    {.command = Command::Faster,
     .name = "faster",
     .acts = Acts::Watching,
     .keys = {KeyChord::WithoutCtrl(Qt::Key_Right), KeyChord::WithoutCtrl(Qt::Key_Plus),
              KeyChord::WithoutCtrl(Qt::Key_Equal)},
     .buttons = {PadButton::Right},
     .repeats = Repeats::Keys,
     //: ja: →, +
     .line = {QT_TRANSLATE_NOOP("Controls", "Right, +"),
              //: ja: 倍ノ速サ、8倍マデ
              QT_TRANSLATE_NOOP("Controls", "twice as fast, up to 8×"), true},
     //: ja: 十字キー右, 左
     .padLine = {QT_TRANSLATE_NOOP("Controls", "D-pad right, left"),
                 //: ja: 速ク、遅ク
                 QT_TRANSLATE_NOOP("Controls", "faster, slower"), true},
     .manual = {.text = "While a recording is watched: twice as fast, up to 8\\(mu."},
     .padManual = {.keys = "D-pad right, left",
                   .text = "While a recording is watched: faster, slower."}},
    {.command = Command::Slower,
     .name = "slower",
     .acts = Acts::Watching,
     .keys = {KeyChord::WithoutCtrl(Qt::Key_Left), KeyChord::WithoutCtrl(Qt::Key_Minus)},
     .buttons = {PadButton::Left},
     .repeats = Repeats::Keys,
     //: ja: ←, -
     .line = {QT_TRANSLATE_NOOP("Controls", "Left, -"),
              //: ja: 半分ノ速サ、1倍マデ
              QT_TRANSLATE_NOOP("Controls", "half as fast, down to 1×"), true},
     .manual = {.text = "Half as fast, down to 1\\(mu."}},
    {.command = Command::Hold,
     .name = "hold",
     .acts = Acts::Watching,
     .keys = {KeyChord::Anyhow(Qt::Key_P), KeyChord::Anyhow(Qt::Key_Pause)},
     .buttons = {PadButton::Start},
     .line = {QT_TRANSLATE_NOOP("Controls", "P, Pause"),
              //: ja: 止メル。モウ一度デ続ケル
              QT_TRANSLATE_NOOP("Controls", "hold; again to go on"), true},
     .padLine = {QT_TRANSLATE_NOOP("Controls", "Start"),
                 //: ja: 止メル、続ケル。終ワリデハ観終ワル
                 QT_TRANSLATE_NOOP("Controls", "hold, go on; at the end, stop"), true},
     .manual = {.text = "Hold the recording; again to go on."},
     .padManual = {.keys = "Start",
                   .text = "Hold the recording, go on; once it has ended, stop watching."}},
    {.command = Command::StopWatching,
     .name = "stop",
     .acts = Acts::Watching,
     .keys = {KeyChord::Anyhow(Qt::Key_Escape)},
     .buttons = {PadButton::B},
     //: ja: Escape
     .line = {QT_TRANSLATE_NOOP("Controls", "Escape"),
              //: ja: 観終ワル
              QT_TRANSLATE_NOOP("Controls", "stop watching"), true},
     //: ja: B
     .padLine = {QT_TRANSLATE_NOOP("Controls", "B"), QT_TRANSLATE_NOOP("Controls", "stop watching"),
                 true},
     .manual = {.text = "Stop watching; the window is back as it was."},
     .padManual = {.keys = "B", .text = "Stop watching."}},
    {.command = Command::DoneWatching,
     .name = "done",
     .acts = Acts::Watching,
     .keys = {KeyChord::Anyhow(Qt::Key_Return), KeyChord::Anyhow(Qt::Key_Enter)},
     .buttons = {PadButton::Start},
     .line = {QT_TRANSLATE_NOOP("Controls", "Enter"),
              //: ja: 終ワリデハ観終ワル。止メテアレバ其処カラ練習
              QT_TRANSLATE_NOOP("Controls", "at the end, stop; held, practise from there"), true},
     .manual = {.text = "Once the recording has ended, stop watching.\n"
                        "Once it is held in play: a practice game from that moment, which never "
                        "enters the table and is kept in the history as practice; during a game "
                        "of the player's own it asks first, as\n"
                        ".B Ctrl+N\n"
                        "does."}},

    // Studying: Home and End the start and the end, Page Up and Page Down
    // ten seconds back and on, comma and period a step (held, they repeat),
    // [ and ] to just before the previous and the next chain, K the keys
    // pressed, hidden and shown; Enter, once held, plays on from there as
    // practice. A controller's D-pad up and down step, its shoulders go from
    // chain to chain, X the keys, A plays on.
    {.command = Command::ToStart,
     .name = "tostart",
     .acts = Acts::Watching,
     .keys = {KeyChord::WithoutCtrl(Qt::Key_Home)},
     //: ja: Home, End
     .line = {QT_TRANSLATE_NOOP("Controls", "Home, End"),
              //: ja: 始メ、終ワリヘ
              QT_TRANSLATE_NOOP("Controls", "to the start, the end"), true},
     .manual = {.text = "To the start of the recording, its end."}},
    {.command = Command::ToEnd,
     .name = "toend",
     .acts = Acts::Watching,
     .keys = {KeyChord::WithoutCtrl(Qt::Key_End)}},
    {.command = Command::BackTen,
     .name = "back10",
     .acts = Acts::Watching,
     .keys = {KeyChord::WithoutCtrl(Qt::Key_PageUp)},
     .repeats = Repeats::Keys,
     //: ja: Page Up, Page Down
     .line = {QT_TRANSLATE_NOOP("Controls", "Page Up, Page Down"),
              //: ja: 十秒戻ル、進ム
              QT_TRANSLATE_NOOP("Controls", "ten seconds back, on"), true},
     .manual = {.text = "Ten seconds back, on."}},
    {.command = Command::OnTen,
     .name = "on10",
     .acts = Acts::Watching,
     .keys = {KeyChord::WithoutCtrl(Qt::Key_PageDown)},
     .repeats = Repeats::Keys},
    {.command = Command::StepBack,
     .name = "stepback",
     .acts = Acts::Watching,
     .keys = {KeyChord::WithoutCtrl(Qt::Key_Comma)},
     .buttons = {PadButton::Up},
     .repeats = Repeats::KeysAndPad,
     //: ja: カンマ, ピリオド
     .line = {QT_TRANSLATE_NOOP("Controls", "Comma, Period"),
              //: ja: 一歩戻ル、進ム
              QT_TRANSLATE_NOOP("Controls", "a step back, on"), true},
     //: ja: 十字キー上, 下
     .padLine = {QT_TRANSLATE_NOOP("Controls", "D-pad up, down"),
                 QT_TRANSLATE_NOOP("Controls", "a step back, on"), true},
     .manual = {.text = "A step back, on: a tick or a key of the game; a chain is one step, "
                        "from before its pair lands to its end.\n"
                        "Held, they repeat."},
     .padManual = {.keys = "D-pad up, down",
                   .text = "While a recording is watched: a step back, on; held, it repeats."}},
    {.command = Command::StepOn,
     .name = "stepon",
     .acts = Acts::Watching,
     .keys = {KeyChord::WithoutCtrl(Qt::Key_Period)},
     .buttons = {PadButton::Down},
     .repeats = Repeats::KeysAndPad},
    {.command = Command::ChainBack,
     .name = "chainback",
     .acts = Acts::Watching,
     .keys = {KeyChord::WithoutCtrl(Qt::Key_BracketLeft)},
     .buttons = {PadButton::LeftShoulder},
     .repeats = Repeats::Keys,
     //: ja: [, ]
     .line = {QT_TRANSLATE_NOOP("Controls", "[, ]"),
              //: ja: 前、次ノ連鎖ノ前ヘ
              QT_TRANSLATE_NOOP("Controls", "before the last, the next chain"), true},
     //: ja: 左, 右ショルダー
     .padLine = {QT_TRANSLATE_NOOP("Controls", "Left, right shoulder"),
                 QT_TRANSLATE_NOOP("Controls", "before the last, the next chain"), true},
     .manual = {.text = "To just before the last chain, the next: a landing that removes two "
                        "groups or more in a row."},
     .padManual = {.keys = "Left shoulder, right shoulder",
                   .also = " (L1, R1)",
                   .text = "To just before the last chain, the next."}},
    {.command = Command::ChainOn,
     .name = "chainon",
     .acts = Acts::Watching,
     .keys = {KeyChord::WithoutCtrl(Qt::Key_BracketRight)},
     .buttons = {PadButton::RightShoulder},
     .repeats = Repeats::Keys},
    {.command = Command::KeysShown,
     .name = "keysshown",
     .acts = Acts::Watching,
     .keys = {KeyChord::Plain(Qt::Key_K)},
     .buttons = {PadButton::X},
     //: ja: K
     .line = {QT_TRANSLATE_NOOP("Controls", "K"),
              //: ja: 押サレタキーヲ消ス、出ス
              QT_TRANSLATE_NOOP("Controls", "the keys pressed, off and on"), true},
     //: ja: X
     .padLine = {QT_TRANSLATE_NOOP("Controls", "X"),
                 QT_TRANSLATE_NOOP("Controls", "the keys pressed, off and on"), true},
     .manual = {.text = "The keys the player pressed, shown beside the well as they come, "
                        "hidden; again to show them."},
     .padManual = {.keys = "X", .text = "The keys pressed, hidden; again to show them."}},
    {.command = Command::PlayFromHere,
     .name = "playfromhere",
     .acts = Acts::Watching,
     .keys = {KeyChord::Anyhow(Qt::Key_Return), KeyChord::Anyhow(Qt::Key_Enter)},
     .buttons = {PadButton::A},
     //: ja: 此処カラ遊ブ(&A)
     .menu = {.text = QT_TRANSLATE_NOOP("Menu", "Play from &here"),
              .enabled = MenuEntry::WhileWatching},
     //: ja: A
     .padLine = {QT_TRANSLATE_NOOP("Controls", "A"),
                 //: ja: 止メタ所カラ練習
                 QT_TRANSLATE_NOOP("Controls", "held: a practice game from there"), true},
     .padManual = {.keys = "A",
                   .text = "Once the recording is held in play: a practice game from there."}},
};

constexpr const CommandRow& RowOf(Command command) {
    return CommandRows[static_cast<size_t>(command)];
}

consteval bool EachRowInItsPlace() {
    for (size_t i = 0; i < std::size(CommandRows); ++i)
        if (static_cast<size_t>(CommandRows[i].command) != i) return false;
    return true;
}
static_assert(EachRowInItsPlace(), "the rows follow the order of the commands");

// The game's menu, top to bottom; {} a line between entries.
inline constexpr std::optional<Command> GameMenu[] = {
    Command::NewGame,
    Command::Pause,
    Command::Watch,
    Command::PlayFromHere,
    {},
    Command::Sizes,
    Command::Fullscreen,
    Command::ColourSafe,
    {},
    Command::Sound,
    Command::Language,
    {},
    Command::ChangeControls,
    Command::Controls,
    {},
    Command::Quit,
};
