#include "app/input/controls.h"

#include <QCoreApplication>
#include <utility>

#include "app/input/pad_controls.h"

namespace {

//: ja: 記録ヲ観ル間:
constexpr ControlLine WatchingHeading = {QT_TRANSLATE_NOOP("Controls", "While watching:")};

// The lines of the rows that act where asked, the watch room's under a heading.
std::vector<ControlLine> LinesOf(ControlLine CommandRow::*line, ControlsFor which) {
    const Acts left = which == ControlsFor::Play       ? Acts::Watching
                      : which == ControlsFor::Watching ? Acts::InPlay
                                                       : Acts::Anywhere;
    std::vector<ControlLine> lines;
    bool headed = false;
    for (const CommandRow& row : CommandRows) {
        if (!(row.*line).keys || (row.acts == left && left != Acts::Anywhere)) continue;
        if (row.acts == Acts::Watching && !std::exchange(headed, true))
            lines.push_back(WatchingHeading);
        lines.push_back(row.*line);
    }
    return lines;
}

}  // namespace

std::vector<ControlLine> KeyLines(ControlsFor which) {
    return LinesOf(&CommandRow::line, which);
}

std::vector<ControlLine> PadLines(ControlsFor which) {
    std::vector<ControlLine> lines = LinesOf(&CommandRow::padLine, which);
    if (which != ControlsFor::Watching)
        lines.insert(lines.end(), std::begin(NameDialogPadLines), std::end(NameDialogPadLines));
    return lines;
}

QString ControlText(const char* text) {
    return QCoreApplication::translate("Controls", text);
}
