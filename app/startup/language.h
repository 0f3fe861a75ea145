#pragma once

#include <QStringList>

#include "records/settings/options_file.h"

// The one language the game speaks to the player, English or Japanese: its
// menu, its boxes, --help. The game's drawn texts ("Enter 押ス", "遊戯終了",
// the pause cover, the name dialog) are its look and read the same in both.

enum class Spoken { English, Japanese };

// What a choice comes to. The desktop's language is the first of
// `uiLanguages` (the desktop's as Qt reads them: LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG) that the game speaks; English where none is.
Spoken SpokenFor(LanguageChoice choice, const QStringList& uiLanguages);

// From now on the game and the toolkit's own texts (the buttons of a box,
// the command line's help) speak the language `choice` comes to. Texts made
// afterwards follow it; the windows that are open hear of it as a language
// change. Needs the application object.
void SpeakLanguage(LanguageChoice choice);
LanguageChoice ChosenLanguage();
Spoken SpokenLanguage();

// The choice kept in the running program's settings file, for the answers
// the command line gives before any window.
LanguageChoice KeptLanguage();
