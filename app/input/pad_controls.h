#pragma once

#include <optional>

#include "app/commands.h"
#include "app/input/pad_press.h"
#include "records/name_arcade.h"

// In the game's menu and its boxes, the keys the keyboard works them with:
// the D-pad and the stick are the arrows, A and Start are Enter, B and Back
// are Escape. The Qt key a press stands for, or 0 for none.
int MenuKeyOf(PadPress press);

// In the name dialog: up and down, held or not, go through the characters,
// left and right move the cursor, A and Start confirm, B deletes.
std::optional<ArcadeKey> ArcadeKeyOf(PadPress press);

// The name dialog's buttons as the list of controls gives them, under a heading.
inline constexpr ControlLine NameDialogPadLines[] = {
    //: ja: 名前ノ入力デハ:
    {QT_TRANSLATE_NOOP("Controls", "In the name dialog:")},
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
