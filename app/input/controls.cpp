#include "app/input/controls.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "app/input/bindings.h"
#include "app/input/key_words.h"
#include "app/input/pad_controls.h"

namespace {

ShownControl Shown(const ControlLine& line) {
    return {ControlText(line.keys), ControlText(line.does), line.setIn};
}

//: ja: 記録ヲ観ル間:
constexpr ControlLine WatchingHeading = {QT_TRANSLATE_NOOP("Controls", "While watching:")};

// Whether the row's lines are among those asked for; the heading of the
// watch room's before its first.
bool Listed(const CommandRow& row, ControlsFor which, bool& headed,
            std::vector<ShownControl>& lines) {
    if (row.acts == (which == ControlsFor::Play ? Acts::Watching : Acts::InPlay) &&
        which != ControlsFor::All)
        return false;
    if (row.acts == Acts::Watching && !std::exchange(headed, true))
        lines.push_back(Shown(WatchingHeading));
    return true;
}

}  // namespace

std::vector<ShownControl> KeyLines(const Bindings& bindings, ControlsFor which) {
    std::vector<ShownControl> lines;
    bool headed = false;
    for (auto row = std::begin(CommandRows); row != std::end(CommandRows); ++row) {
        if (!row->line.keys || !Listed(*row, which, headed, lines)) continue;
        // The line of a row tells of the rows after it that have none (Left's of Right).
        auto end = row + 1;
        while (end != std::end(CommandRows) && end->binding && !end->line.keys) ++end;
        QStringList keys;
        bool own = false;
        for (auto told = row; told != end; ++told) {
            own = own || !bindings.KeysAreDefault(told->command);
            for (const KeyChord& key : bindings.KeysOf(told->command)) keys << KeyName(key);
        }
        lines.push_back(Shown(row->line));
        if (own) lines.back().keys = keys.join(", ");
    }
    return lines;
}

std::vector<ShownControl> PadLines(const Bindings& bindings, ControlsFor which) {
    std::vector<ShownControl> lines;
    const bool own = std::any_of(std::begin(CommandRows), std::end(CommandRows), [&](auto& row) {
        return row.binding && !bindings.ButtonsAreDefault(row.command);
    });
    bool headed = false;
    for (const CommandRow& row : CommandRows) {
        // The rows the player binds no buttons of keep their lines.
        const bool ownLine = own && row.binding;
        if (!(ownLine ? !bindings.ButtonsOf(row.command).empty() : row.padLine.keys != nullptr) ||
            !Listed(row, which, headed, lines))
            continue;
        if (!ownLine) {
            lines.push_back(Shown(row.padLine));
            continue;
        }
        QStringList buttons;
        for (const PadButton button : bindings.ButtonsOf(row.command))
            buttons << ButtonText(button);
        lines.push_back({buttons.join(", "), ControlText(row.binding)});
    }
    if (which != ControlsFor::Watching)
        for (const ControlLine& line : NameDialogPadLines) lines.push_back(Shown(line));
    return lines;
}

QString ControlText(const char* text) {
    return QCoreApplication::translate("Controls", text);
}
