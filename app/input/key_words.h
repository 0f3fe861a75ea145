#pragma once

#include <QKeyCombination>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "app/commands.h"
#include "app/input/pad_press.h"

// What the words of the settings file's [Keys] and [Pad] mean (see
// records/settings/bindings_file.h): a key in Qt's portable text ("A",
// "Left", "Ctrl+N", "," the comma key), a controller's button by SDL's name
// of it ("a", "dpleft", "leftshoulder").

// The key a word names, as a command takes it: a key alone acts without
// Ctrl and Alt, with Shift as it comes; a chord with these modifiers alone.
// A default key of a command is taken as that command takes it (Ctrl+= also
// with Shift). Nothing for a word that names no key, or a key that the
// file could not keep (see KeptAsWord), or a modifier alone.
std::optional<KeyChord> KeyOfWord(std::string_view word);
std::string WordOf(const KeyChord& key);

// A key pressed, as a command takes it (see KeyOfWord): the keypad's
// digits as the others, Shift alone kept only with a key that types no
// character. Nothing for a modifier alone, or a key the file could not keep.
std::optional<KeyChord> KeyOfPress(QKeyCombination pressed, const QString& typed);

// Shift, Ctrl, Alt, AltGr, Meta, Super, Hyper: pressed alone, they only
// change what another key means.
bool IsModifierKey(int key);

// A controller's button by SDL's name, in any case; the stick's up has none.
std::optional<PadButton> ButtonOfWord(std::string_view word);
const char* WordOf(PadButton button);

// A key or a button as the game shows it: the key's portable text, the
// button's English name ("D-pad left") and, for the boxes, that in the
// language spoken.
QString KeyName(const KeyChord& key);
QString ButtonName(PadButton button);
QString ButtonText(PadButton button);
