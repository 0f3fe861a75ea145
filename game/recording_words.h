#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/game.h"

// The words of a recording, each once, as the recorder writes them, the
// reader looks them over and wispet-sim runs them (see the README's format).

// In the order of their rows below, Dump the last.
enum class Word {
    Tick,
    Key,
    EndEarly,
    Close,
    Clock,
    Reads,
    Named,
    Nested,
    Row,
    Piece,
    Set,
    Hi,
    Name,
    Dump
};

// Where a line of the word stands.
enum class WordPlace {
    Event,        // runs an event: its time counts, and the lines before it are for it
    BeforeEvent,  // what the next event line needs: clock reads, the name, nested events
    Start,        // the state the game starts from, before the first event
    Script,       // wispet-sim's own, in no recording
};

struct WordRow {
    Word word;
    std::string_view text;
    WordPlace place;
    // An event that `nested` may carry without a point, as the first format
    // did; the others only at a point.
    bool nestsWithoutPoint = false;
    // For an event of no words besides its own: what it does to the game.
    void (Game::*event)() = nullptr;
};

inline constexpr WordRow RecordingWords[] = {
    {Word::Tick, "tick", WordPlace::Event, true},
    {Word::Key, "key", WordPlace::Event, true},
    {Word::EndEarly, "endearly", WordPlace::Event, false, &Game::EndEarly},
    {Word::Close, "close", WordPlace::Event, false, &Game::Close},
    {Word::Clock, "clock", WordPlace::BeforeEvent},
    {Word::Reads, "reads", WordPlace::BeforeEvent},
    {Word::Named, "named", WordPlace::BeforeEvent},
    {Word::Nested, "nested", WordPlace::BeforeEvent},
    {Word::Row, "row", WordPlace::Start},
    {Word::Piece, "piece", WordPlace::Start},
    {Word::Set, "set", WordPlace::Start},
    {Word::Hi, "hi", WordPlace::Start},
    {Word::Name, "name", WordPlace::Script},
    {Word::Dump, "dump", WordPlace::Script},
};

// The row of a word; null for a word that is none.
const WordRow* FindWord(std::string_view text);
const WordRow& RowOf(Word word);
inline std::string WordText(Word word) {
    return std::string(RowOf(word).text);
}

// The keys a recording names after `key`. Any other key is written
// `other`, which plays as 'A' (a key the game does nothing with).
struct KeyName {
    int code;
    std::string_view name;
};
inline constexpr KeyName RecordedKeys[] = {
    {VK_RETURN, "enter"}, {VK_LEFT, "left"}, {VK_RIGHT, "right"},
    {VK_UP, "up"},        {VK_DOWN, "down"}, {'A', "other"},
};
// The key's code; -1 for a name that is none.
int KeyCodeOf(std::string_view name);
std::string_view KeyNameOf(int code);

// An event line as the recorder writes it: `tick`, `key left`, `endearly`, `close`.
std::string EventText(Word event, int key = 0);

// The fields `set` gives a value, in the order the recorder writes them: a
// number always, a flag only where it differs from the program's start (a
// game recorded from a moment of play, not from its Enter).
struct SetField {
    std::string_view name;
    int32_t GameState::*number = nullptr;
    bool GameState::*flag = nullptr;
    int64_t low = 0, high = 1;
    bool atStart = false;  // a flag's value at the program's start
};
inline constexpr SetField SetFields[] = {
    {"NextColorA", &GameState::NextColorA, nullptr, 0, ColorCount - 1},
    {"NextColorB", &GameState::NextColorB, nullptr, 0, ColorCount - 1},
    {"Tag", &GameState::Tag, nullptr, 0, 170},
    {"FallSpeed", &GameState::FallSpeed, nullptr, 1, 15},
    {"LandingCount", &GameState::LandingCount, nullptr, 0, 99},
    {"RiseThreshold", &GameState::RiseThreshold, nullptr, 1, 13},
    {"ChainCount", &GameState::ChainCount, nullptr, 0, 99},
    {"Score", &GameState::Score, nullptr, 0, INT32_MAX},
    {"Idle", nullptr, &GameState::Idle, 0, 1, true},
    {"Resolving", nullptr, &GameState::Resolving, 0, 1, false},
    {"Practice", nullptr, &GameState::Practice, 0, 1, false},
};

// The notes a reader looks at, "# KEY VALUE": the header's, the check
// values and the times of event lines ("# +D" and "# -D" besides).
inline constexpr std::string_view SignatureNote = "wispet recording";
inline constexpr std::string_view GameNote = "game";
inline constexpr std::string_view EndedNote = "ended";
inline constexpr std::string_view NameNote = "name";
inline constexpr std::string_view ScoreNote = "score";
inline constexpr std::string_view WellNote = "well";
inline constexpr std::string_view CheckNote = "check";
inline constexpr std::string_view AtNote = "at";
// "# KEY VALUE" and its line break.
std::string NoteLine(std::string_view key, const std::string& value);
