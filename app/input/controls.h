#pragma once

#include <QString>

// The game's keys and a game controller's buttons, as --help and the list of
// controls give them, in the player's language through ControlText.
struct ControlHelp {
    const char* keys;
    const char* does;
    bool setIn = false;  // a row under the heading before it
};

// The language's own words of a text above.
QString ControlText(const char* text);

inline constexpr ControlHelp Controls[] = {
    //: ja: Enter
    {QT_TRANSLATE_NOOP("Controls", "Enter"),
     //: ja: 遊戯ヲ始メル。遊戯ノ後ハ新シイ盤ヲ出ス
     QT_TRANSLATE_NOOP("Controls", "start a game; after a game, show a fresh board")},
    //: ja: ←, →
    {QT_TRANSLATE_NOOP("Controls", "Left, Right"),
     //: ja: 組ヲ一列動カス
     QT_TRANSLATE_NOOP("Controls", "move the pair one column")},
    //: ja: ↑
    {QT_TRANSLATE_NOOP("Controls", "Up"),
     //: ja: 組ヲ右ニ回ス
     QT_TRANSLATE_NOOP("Controls", "turn the pair clockwise")},
    //: ja: ↓
    {QT_TRANSLATE_NOOP("Controls", "Down"),
     //: ja: 組ヲ落トス
     QT_TRANSLATE_NOOP("Controls", "drop the pair")},
    //: ja: P, Pause
    {QT_TRANSLATE_NOOP("Controls", "P, Pause"),
     //: ja: 一時停止。モウ一度デ再開
     QT_TRANSLATE_NOOP("Controls", "pause the game; again to go on")},
    //: ja: M
    {QT_TRANSLATE_NOOP("Controls", "M"),
     //: ja: 音ヲ消ス。モウ一度デ鳴ラス
     QT_TRANSLATE_NOOP("Controls", "sound off; again to turn it on")},
    //: ja: Ctrl+N
    {QT_TRANSLATE_NOOP("Controls", "Ctrl+N"),
     //: ja: 新シイ遊戯。遊戯中ハ先ニ尋ネル
     QT_TRANSLATE_NOOP("Controls", "a new game; during a game, asks first")},
    //: ja: Ctrl+=, Ctrl++
    {QT_TRANSLATE_NOOP("Controls", "Ctrl+=, Ctrl++"),
     //: ja: 窓ヲ一回リ大キク
     QT_TRANSLATE_NOOP("Controls", "the window a size larger")},
    //: ja: Ctrl+-
    {QT_TRANSLATE_NOOP("Controls", "Ctrl+-"),
     //: ja: 窓ヲ一回リ小サク
     QT_TRANSLATE_NOOP("Controls", "the window a size smaller")},
    //: ja: Ctrl+0
    {QT_TRANSLATE_NOOP("Controls", "Ctrl+0"),
     //: ja: 窓ヲ元ノ大キサニ
     QT_TRANSLATE_NOOP("Controls", "the window at its own size")},
    //: ja: F11
    {QT_TRANSLATE_NOOP("Controls", "F11"),
     //: ja: 全画面。モウ一度デ戻ル
     QT_TRANSLATE_NOOP("Controls", "fullscreen; again to leave it")},
    //: ja: F1
    {QT_TRANSLATE_NOOP("Controls", "F1"),
     //: ja: 遊ビ方ト版ヲ見ル
     QT_TRANSLATE_NOOP("Controls", "these controls and the version")},
    //: ja: Menu, Shift+F10
    {QT_TRANSLATE_NOOP("Controls", "Menu, Shift+F10"),
     //: ja: メニュー。右クリックデモ開ク
     QT_TRANSLATE_NOOP("Controls", "the menu; a right click opens it too")},
    //: ja: Ctrl+Q
    {QT_TRANSLATE_NOOP("Controls", "Ctrl+Q"),
     //: ja: 閉ジル。窓ノ × ト同ジ
     QT_TRANSLATE_NOOP("Controls", "quit, as the window's cross does")},
};

inline constexpr ControlHelp PadControls[] = {
    //: ja: Start
    {QT_TRANSLATE_NOOP("Controls", "Start"),
     //: ja: Enter ト同ジ。遊戯中ハ一時停止ト再開
     QT_TRANSLATE_NOOP("Controls", "as Enter; during a game, pause and go on")},
    //: ja: 十字キー, 左スティック
    {QT_TRANSLATE_NOOP("Controls", "D-pad, left stick"),
     //: ja: 組ヲ動カス (押シ続ケルト繰リ返ス)。下デ落トス
     QT_TRANSLATE_NOOP("Controls", "move the pair, held to repeat; down drops")},
    //: ja: 十字キー上, A, B, X, Y
    {QT_TRANSLATE_NOOP("Controls", "D-pad up, A, B, X, Y"),
     QT_TRANSLATE_NOOP("Controls", "turn the pair clockwise")},
    //: ja: Back
    {QT_TRANSLATE_NOOP("Controls", "Back"),
     //: ja: メニュー。A デ選ビ、B デ戻ル
     QT_TRANSLATE_NOOP("Controls", "the menu: A chooses, B leaves")},
    //: ja: 名前ノ入力デハ:
    {QT_TRANSLATE_NOOP("Controls", "In the name dialog:"), ""},
    //: ja: 上, 下
    {QT_TRANSLATE_NOOP("Controls", "up, down"),
     //: ja: 文字ヲ選ブ
     QT_TRANSLATE_NOOP("Controls", "choose a character"), true},
    //: ja: 左, 右
    {QT_TRANSLATE_NOOP("Controls", "left, right"),
     //: ja: カーソルヲ動カス
     QT_TRANSLATE_NOOP("Controls", "move the cursor"), true},
    //: ja: A, B
    {QT_TRANSLATE_NOOP("Controls", "A, B"),
     //: ja: 決メル, 文字ヲ消ス
     QT_TRANSLATE_NOOP("Controls", "confirm, delete the character"), true},
};
