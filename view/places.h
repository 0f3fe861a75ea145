#pragma once

#include <QRect>
#include <array>
#include <span>
#include <string_view>

// Where every control of the game's two windows lies, in the windows' own
// pixels (at 1x), from the bottom of each window's stack to the top. The
// first control of each window fills it. The layout places the controls from
// here at every window size, and the tests check them against it.
struct ControlPlace {
    const char* name;  // the control's object name
    QRect rect;
};
using ControlPlaces = std::span<const ControlPlace>;

inline constexpr std::array<ControlPlace, 17> MainWindowPlaces{{
    {"Image1", QRect(0, 0, 120, 267)},
    {"SpeedButton6", QRect(100, 3, 16, 16)},
    {"Label1", QRect(10, 3, 79, 16)},
    {"Image2", QRect(6, 21, 108, 240)},
    {"main", QRect(12, 37, 96, 208)},
    {"Labelp", QRect(109, 248, 0, 12)},  // its right edge; the width follows the text
    {"next1", QRect(75, 21, 16, 16)},
    {"next2", QRect(92, 21, 16, 16)},
    {"Image3", QRect(48, 25, 24, 11)},
    {"labels", QRect(10, 128, 99, 12)},
    // Its names in a column NamesColumn wide; a wider name takes the room its score leaves.
    {"Labelhn", QRect(12, 104, 97, 137)},
    {"Labelhs", QRect(44, 104, 65, 137)},
    {"Label2", QRect(8, 72, 105, 12)},
    {"deathbar", QRect(12, 26, 28, 9)},
    // The cover of a paused game, over the playfield and its labels.
    {"Image4", QRect(12, 37, 96, 208)},
    {"Label3", QRect(12, 97, 96, 12)},
    {"Label4", QRect(12, 115, 96, 12)},
}};

// The marks over the top of the well, at its right: of a recording watched,
// of a practice game.
inline constexpr QRect MarkPlace(14, 39, 92, 12);

// The width of the high-score table's column of names, from the left of Labelhn.
inline constexpr int NamesColumn = 28;

inline constexpr std::array<ControlPlace, 6> NameDialogPlaces{{
    {"Image1", QRect(0, 0, 161, 129)},
    {"SpeedButton1", QRect(56, 88, 73, 25)},
    {"Label1", QRect(24, 32, 105, 17)},
    {"Label2", QRect(8, 6, 145, 17)},
    {"SpeedButton2", QRect(24, 88, 33, 25)},
    {"Edit1", QRect(24, 56, 105, 20)},
}};

// The place of the named control; an empty rectangle for a name not there.
constexpr QRect PlaceOf(ControlPlaces places, std::string_view name) {
    for (const ControlPlace& place : places)
        if (place.name == name) return place.rect;
    return {};
}

// A window's own size: that of its first control.
constexpr QSize SizeOf(ControlPlaces places) {
    return places.front().rect.size();
}
