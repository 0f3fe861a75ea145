#include "app/input/controls.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "app/input/bindings.h"
#include "app/input/key_words.h"
#include "app/input/pad_controls.h"

namespace {

ShownControl Shown(const ControlLine& line) {
    return {ControlText(line.keys), ControlText(line.does), line.setIn};
}

}  // namespace

std::vector<ShownControl> KeyLines(const Bindings& bindings) {
    std::vector<ShownControl> lines;
    for (auto row = std::begin(CommandRows); row != std::end(CommandRows); ++row) {
        if (!row->line.keys) continue;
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

std::vector<ShownControl> PadLines(const Bindings& bindings) {
    std::vector<ShownControl> lines;
    const bool own = std::any_of(std::begin(CommandRows), std::end(CommandRows), [&](auto& row) {
        return row.binding && !bindings.ButtonsAreDefault(row.command);
    });
    for (const CommandRow& row : CommandRows) {
        if (!own && row.padLine.keys) lines.push_back(Shown(row.padLine));
        if (!own || !row.binding || bindings.ButtonsOf(row.command).empty()) continue;
        QStringList buttons;
        for (const PadButton button : bindings.ButtonsOf(row.command))
            buttons << ButtonText(button);
        lines.push_back({buttons.join(", "), ControlText(row.binding)});
    }
    for (const ControlLine& line : NameDialogPadLines) lines.push_back(Shown(line));
    return lines;
}

QString ControlText(const char* text) {
    return QCoreApplication::translate("Controls", text);
}
