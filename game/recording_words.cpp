/*
 * Looks up a recording's words and keys in the header's tables and builds lines from them; the
 * compile-time checks on the table's order let RowOf index it without a search.
 */
#include "game/recording_words.h"

#include <iterator>

const WordRow* FindWord(std::string_view text) {
    for (const WordRow& row : RecordingWords)
        if (row.text == text) return &row;
    return nullptr;
}

// Each word's row stands at its place in Word.
static_assert([] {
    for (size_t i = 0; i < std::size(RecordingWords); ++i)
        if (RecordingWords[i].word != static_cast<Word>(i)) return false;
    return true;
}());
// The loop above sees only rows that exist; this catches a missing last one.
static_assert(std::size(RecordingWords) == static_cast<size_t>(Word::Dump) + 1);

const WordRow& RowOf(Word word) {
    return RecordingWords[static_cast<size_t>(word)];
}

int KeyCodeOf(std::string_view name) {
    for (const KeyName& key : RecordedKeys)
        if (key.name == name) return key.code;
    return -1;
}

std::string_view KeyNameOf(int code) {
    for (const KeyName& key : RecordedKeys)
        if (key.code == code) return key.name;
    // The 'A' row must stay in RecordedKeys, or this call would never end. 'B' gives "other",
    // which KeyCodeOf reads back as 'A'.
    return KeyNameOf('A');
}

std::string EventText(Word event, int key) {
    if (event == Word::Key) return WordText(Word::Key) + ' ' + std::string(KeyNameOf(key));
    return WordText(event);
}

std::string NoteLine(std::string_view key, const std::string& value) {
    return "# " + std::string(key) + ' ' + value + '\n';
}
